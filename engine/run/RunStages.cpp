/*
 * Implements each stage of a run over one shared RunContext, plus the count verdict, length and
 * pool that later stages read. A stage returns a RunStep. Proceed lets perform() call the next
 * stage, while ended, stopped or a failure stops the loop, and end() turns it into a RunOutcome.
 * checkRandomOptions fills m_length and m_pool for generate(). A bad_alloc from any stage becomes
 * Failure::OutOfMemory.
 */
#include "run/RunStages.h"

#include "run/KeyRuns.h"
#include "run/RandomRun.h"
#include "run/ReportRunError.h"
#include "run/RunTexts.h"
#include "text/Cp936.h"

#include <new>

namespace parolex {

RunStages::RunStages(const GenerationOptions &options, RunSink &sink, RandomSource &random,
                     TextFileLayer &files)
    : m_run{options, sink, random, files, 0, nullptr, nullptr}
{}

RunStep RunStages::checkCount()
{
    const CountReading reading = readCount(m_run.options.CountText);
    // Kept so that end() can tell a silent count of 0 from a refusal, since both return Ended.
    m_countVerdict = reading.verdict;
    m_run.count = reading.count;
    switch (reading.verdict) {
    case CountVerdict::Accepted:
        return RunStep::proceed();
    case CountVerdict::TooLarge:
        return m_run.reject(texts::countTooLarge(countLimit), QString(), MessageIcon::None);
    case CountVerdict::Invalid:
        return m_run.reject(texts::countInvalid(), QString(), MessageIcon::None);
    case CountVerdict::Zero:
        // A count of 0 shows no message; only the progress window is closed, which the sink
        // accepts even if it never opened.
        break;
    }
    m_run.sink.closeProgress();
    return RunStep::ended();
}

RunStep RunStages::checkSameFile()
{
    const GenerationOptions &options = m_run.options;
    // Only a Key-file conversion reads one file and writes another; sameFile decides whether both
    // paths name one file.
    if (options.FromKey && options.FileOutput &&
        m_run.files.sameFile(options.KeyFilePath, options.OutputFilePath))
        return m_run.reject(texts::sameKeyAndOutputFile(), texts::doneTitle(), MessageIcon::Information);
    return RunStep::proceed();
}

RunStep RunStages::checkCodePage()
{
    if (!Cp936::isAvailable())
        return Failure::CodePageMissing;
    return RunStep::proceed();
}

RunStep RunStages::checkRandomOptions()
{
    // A Key run has no length or pool; m_pool stays empty, and generate() does not read it on that
    // path.
    if (m_run.options.FromKey)
        return RunStep::proceed();
    return parolex::checkRandomOptions(m_run, m_length, m_pool);
}

RunStep RunStages::checkFileNames()
{
    if (!(m_run.options.FromKey && m_run.options.FileOutput))
        return RunStep::proceed();
    return checkKeyFileNames(m_run);
}

RunStep RunStages::openInputs()
{
    if (!(m_run.options.FromKey && m_run.options.FileOutput))
        return RunStep::proceed();
    return openKeyFile(m_run);
}

RunStep RunStages::openOutput()
{
    if (!m_run.options.FileOutput)
        return RunStep::proceed();
    // A failed creation ends the run with that failure; m_run.output stays null, so closeFiles()
    // skips it.
    Result<std::unique_ptr<ByteSink>> created = m_run.files.createForWriting(m_run.options.OutputFilePath);
    if (!created)
        return created.failure();
    m_run.output = std::make_unique<OutputFileWriter>(std::move(*created));
    if (const Failure failure =
            m_run.output->writeLine(texts::fileHeader(m_run.options.CountText, m_run.options.LengthText)))
        return failure;
    // Written out at once, so that a disk that takes no data fails here, before the
    // progress window opens.
    return m_run.output->flush();
}

RunStep RunStages::showProgress()
{
    m_run.sink.showProgress();
    if (m_run.sink.stopRequested())
        return RunStep::stopped();
    return RunStep::proceed();
}

RunStep RunStages::generate()
{
    const GenerationOptions &options = m_run.options;
    if (!options.FromKey) {
        Q_ASSERT_X(m_pool.size() > 0, "RunStages::generate", "the random options are checked first");
        RandomRun randomRun(m_run, m_pool, m_length);
        return randomRun.run();
    }
    // Without file output the Key yields one password; with it, the Key file is converted line by
    // line.
    if (!options.FileOutput)
        return runSingleKey(m_run);
    Q_ASSERT_X(m_run.keys && m_run.output, "RunStages::generate", "the files are opened first");
    return runKeyFile(m_run);
}

RunStep RunStages::finish()
{
    if (m_run.output) {
        // Each closing line can fail on its own, and the first failure ends the run before the
        // close.
        for (const QString &line : {texts::closingThanks(), texts::closingWeb(), texts::closingContact()}) {
            if (const Failure failure = m_run.output->writeLine(line))
                return failure;
        }
        if (const Failure failure = m_run.output->close())
            return failure;
    }
    m_run.sink.closeProgress();
    if (m_run.options.FileOutput)
        m_run.sink.showMessage({RunMessage::Kind::Completion, texts::written(m_run.options.OutputFilePath),
                                texts::doneTitle(), MessageIcon::Information, Failure::None});
    m_run.sink.enableResults();
    return RunStep::proceed();
}

RunOutcome RunStages::perform(const QList<Stage> &stages)
{
    RunStep step;
    try {
        // The first stage that does not proceed stops the loop; when every stage proceeds, step
        // holds finish()'s proceed.
        for (const Stage stage : stages) {
            step = (this->*stage)();
            if (!step.proceeds())
                break;
        }
    } catch (const std::bad_alloc &) {
        step = Failure::OutOfMemory;
    }
    return end(step);
}

RunOutcome RunStages::end(const RunStep &last)
{
    RunOutcome outcome;
    switch (last.kind) {
    case RunStep::Kind::Proceed:
        break;
    case RunStep::Kind::Ended:
        // Ended comes either from a refusal, which has already shown its message, or from a count
        // of 0, which showed none.
        outcome = {m_countVerdict == CountVerdict::Zero ? RunOutcome::Kind::Silent
                                                        : RunOutcome::Kind::Rejected};
        break;
    case RunStep::Kind::Failed:
        // ReportRunError closes the files too, ignoring their failures, and then shows the report.
        ReportRunError(last.failure, m_run);
        outcome = {RunOutcome::Kind::Failed, last.failure};
        break;
    case RunStep::Kind::Stopped:
        // What was written stays, as whole lines. A file that cannot take them has lost
        // passwords the user counts on: that is told, even as the program ends.
        if (const Failure failure = m_run.closeFiles()) {
            ReportRunError(failure, m_run);
            outcome = {RunOutcome::Kind::Failed, failure};
        } else {
            m_run.sink.closeProgress();
            outcome = {RunOutcome::Kind::Stopped};
        }
        break;
    }
    m_run.sink.runEnded(outcome);
    return outcome;
}

} // namespace parolex
