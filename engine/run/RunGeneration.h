#pragma once

// The chief header of the engine: one run of the generator and what it talks to.
#include "io/TextFileLayer.h"
#include "random/RandomSource.h"
#include "run/GenerationOptions.h"
#include "run/RunSink.h"
#include "run/RunStages.h"

namespace parolex {

/// The whole run started by the desktop's start button, its stages in the desktop's order:
/// the count checks, the output file with its header, the progress window, then the random
/// checks and pool or the Key file, the passwords, the ending steps. Every failure after the
/// count checks ends in ReportRunError. Not re-entrant: callers make sure only one run is in
/// progress.
RunOutcome RunGeneration(const GenerationOptions &options, RunSink &sink, RandomSource &random,
                         TextFileLayer &files);

} // namespace parolex
