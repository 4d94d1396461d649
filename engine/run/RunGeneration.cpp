/*
 * Runs one generation through RunStages in the desktop's stage order and returns how it ended.
 */
#include "run/RunGeneration.h"

namespace parolex {

RunOutcome RunGeneration(const GenerationOptions &options, RunSink &sink, RandomSource &random,
                         TextFileLayer &files)
{
    RunStages run(options, sink, random, files);
    // openOutput comes before checkRandomOptions, so a refused length still leaves the output file
    // emptied with its header.
    return run.perform({&RunStages::checkCount, &RunStages::checkSameFile, &RunStages::checkCodePage,
                        &RunStages::openOutput, &RunStages::showProgress, &RunStages::checkRandomOptions,
                        &RunStages::checkFileNames, &RunStages::openInputs, &RunStages::generate,
                        &RunStages::finish});
}

} // namespace parolex
