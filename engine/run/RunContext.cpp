/*
 * Ends a run from within a check and closes its open files, with the output file's failure taking
 * precedence.
 */
#include "run/RunContext.h"

namespace parolex {

RunStep RunContext::reject(const QString &text, const QString &title, MessageIcon icon)
{
    // A close that fails turns the refusal into that failure, and the refusal's message is never
    // shown.
    if (const Failure failure = closeFiles())
        return failure;
    sink.showMessage({RunMessage::Kind::Refusal, text, title, icon, Failure::None});
    sink.closeProgress();
    return RunStep::ended();
}

Failure RunContext::closeFiles()
{
    const Failure keysClosed = keys ? keys->close() : Failure::None;
    const Failure outputClosed = output ? output->close() : Failure::None;
    return outputClosed.orElse(keysClosed);
}

} // namespace parolex
