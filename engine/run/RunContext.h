#pragma once

#include "io/TextFileLayer.h"
#include "key/KeyLineReader.h"
#include "random/RandomSource.h"
#include "run/GenerationOptions.h"
#include "run/RunSink.h"
#include "run/RunStep.h"
#include "text/OutputFileWriter.h"

#include <memory>

namespace parolex {

/// What one run works with: its options, the three seams and the files it holds open.
struct RunContext
{
    const GenerationOptions &options;
    RunSink &sink;
    RandomSource &random;
    TextFileLayer &files;
    qint64 count = 0;
    std::unique_ptr<OutputFileWriter> output;
    std::unique_ptr<KeyLineReader> keys;

    /// Ends the run with a message of its own: the files are closed first (their buffered
    /// lines written out), then the message, then the progress window closes.
    RunStep reject(const QString &text, const QString &title, MessageIcon icon);
    /// Closes every open file. The output file's failure is the one returned when both
    /// fail: it is the file that loses passwords, the Key file only loses its reading.
    Failure closeFiles();
};

} // namespace parolex
