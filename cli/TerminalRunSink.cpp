#include "TerminalRunSink.h"

#include "ErrorStream.h"
#include "StandardOutput.h"
#include "TerminalFileLayer.h"

namespace parolex {

TerminalRunSink::TerminalRunSink(ErrorStream &errors, StandardOutput *results, const TerminalFileLayer &files,
                                 const QString &outputPath, bool quiet)
    : m_errors(errors), m_results(results), m_files(files), m_progress(errors), m_quiet(quiet),
      m_tellCompletion(!quiet && !TerminalFileLayer::isStandardStream(outputPath))
{}

void TerminalRunSink::showProgress()
{
    if (!m_quiet)
        m_progress.start();
}

void TerminalRunSink::setProgressText(const QString &text)
{
    m_progress.setPercentText(text);
}

void TerminalRunSink::closeProgress()
{
    m_progress.stop();
}

void TerminalRunSink::appendResults(const SharedPasswordBlock &block, qsizetype first, qsizetype count)
{
    if (m_results)
        m_results->writeRows(*block, first, count);
    m_progress.advance(count);
}

void TerminalRunSink::insertResultAtTop(QStringView password)
{
    // A Key run: the terminal prints in the order the passwords are made, the order of
    // the Key file's lines.
    if (m_results)
        m_results->writeLine(password);
    m_progress.advance(1);
}

void TerminalRunSink::showMessage(const RunMessage &message)
{
    // A message ends the run's visible work: the progress line makes way for good, and
    // the passwords made so far come out before it.
    m_progress.stop();
    if (m_results)
        m_results->flush();
    switch (message.kind) {
    case RunMessage::Kind::Refusal:
        m_errors.message(message.text, message.title);
        break;
    case RunMessage::Kind::Completion:
        if (m_tellCompletion)
            m_errors.message(message.text, message.title);
        break;
    case RunMessage::Kind::Failure:
        // Told once the run has ended, in the terminal's words with the system's cause,
        // unless it was only the reader going away.
        break;
    }
}

void TerminalRunSink::runEnded(const RunOutcome &outcome)
{
    if (m_results)
        m_results->flush();
    m_status = exitStatusOf(outcome);
    if (outcome.kind != RunOutcome::Kind::Failed)
        return;
    // A reader that has all it wanted (`| head`) is no failure, as for standard output.
    if (m_files.outputReaderHasGone())
        m_status = ExitStatus::Success;
    else
        m_errors.reportFailure(outcome.failure);
}

} // namespace parolex
