/*
 * Steps of Key runs. A typed Key is derived and shown on its own. A Key-file conversion checks
 * both file names, opens the file, then derives each line and writes it out. The steps share one
 * RunContext: openKeyFile sets run.keys, and runKeyFile needs it and releases it.
 */
#include "run/KeyRuns.h"

#include "key/DeriveKeyPassword.h"
#include "run/RunTexts.h"
#include "store/Wipe.h"

#include <QScopeGuard>

namespace parolex {

RunStep runSingleKey(RunContext &run)
{
    run.sink.clearResults();
    const Result<QString> password = DeriveKeyPassword(run.options.KeyText);
    if (!password)
        return password.failure();
    run.sink.insertResultAtTop(*password);
    run.sink.choosePassword(*password);
    return RunStep::proceed();
}

RunStep checkKeyFileNames(RunContext &run)
{
    const GenerationOptions &options = run.options;
    if (options.KeyFilePath.isEmpty() || options.OutputFilePath.isEmpty())
        return run.reject(texts::fileNamesMissing(), texts::doneTitle(), MessageIcon::Information);
    return RunStep::proceed();
}

RunStep openKeyFile(RunContext &run)
{
    Result<std::unique_ptr<ByteSource>> opened = run.files.openForReading(run.options.KeyFilePath);
    if (!opened)
        return opened.failure();
    run.keys = std::make_unique<KeyLineReader>(std::move(*opened));
    return RunStep::proceed();
}

RunStep runKeyFile(RunContext &run)
{
    QString key;
    // The guard wipes the last Key read on every return, failures included.
    const auto wipeKey = qScopeGuard([&key] { wipe(key); });
    while (!run.keys->atEnd()) {
        if (const Failure failure = run.keys->readLine(key))
            return failure;
        const Result<QString> password = DeriveKeyPassword(key);
        if (!password)
            return password.failure();
        run.sink.insertResultAtTop(*password);
        if (const Failure failure = run.output->writeLine(*password))
            return failure;
    }
    // The reader is released even when close fails; the close result becomes the step's result.
    const Failure closed = run.keys->close();
    run.keys.reset();
    return closed;
}

} // namespace parolex
