#pragma once

#include "io/TextFileLayer.h"
#include "random/RandomSource.h"
#include "run/CharacterPool.h"
#include "run/GenerationOptions.h"
#include "run/RunChecks.h"
#include "run/RunContext.h"
#include "run/RunSink.h"

#include <QList>

namespace parolex {

/// One run of the generator as stages that a front end puts in its own order: the desktop
/// writes the output file's header before it looks at the options (RunGeneration), the
/// terminal refuses everything it can before it touches a file. Each stage does nothing
/// when the options give it nothing to do; a refusal shows its message from the stage that
/// refuses, and perform() ends the run in the one way that fits how it ended.
///
/// Not re-entrant: callers make sure only one run is in progress.
class RunStages
{
public:
    using Stage = RunStep (RunStages::*)();

    RunStages(const GenerationOptions &options, RunSink &sink, RandomSource &random, TextFileLayer &files);

    /// A count above 16,777,216 or below 0 is refused with its message; a count of 0 ends
    /// the run without one. Must come first: the others need the count.
    RunStep checkCount();
    /// A Key file converted into itself would be emptied before its first line is read.
    RunStep checkSameFile();
    /// Code page 936, which every text a run reads or writes goes through.
    RunStep checkCodePage();
    /// A random run's length, own symbols and pool, in that order; the result list is
    /// cleared between the symbols and the pool.
    RunStep checkRandomOptions();
    /// A Key-file conversion needs both file names.
    RunStep checkFileNames();
    /// The Key file of a Key-file conversion.
    RunStep openInputs();
    /// With file output: the output file, emptied, with its header line written out.
    RunStep openOutput();
    /// The progress window; the run stops here when the user ended the program meanwhile.
    RunStep showProgress();
    /// The passwords: drawn, derived from the Key, or converted from the Key file.
    RunStep generate();
    /// The closing lines, the progress closed, the completion message, the list enabled.
    RunStep finish();

    /// Runs @p stages in their order until one does not go on, then ends the run: a failure
    /// through ReportRunError, a stop with every file closed and nothing more shown, unless
    /// a file cannot take its last lines, which is a failure like any other. The outcome goes
    /// to the sink's runEnded() and is returned. Once per run.
    RunOutcome perform(const QList<Stage> &stages);

private:
    RunOutcome end(const RunStep &last);

    RunContext m_run;
    CountVerdict m_countVerdict = CountVerdict::Invalid;
    int m_length = 0;
    CharacterPool m_pool;
};

} // namespace parolex
