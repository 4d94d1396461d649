/*
 * Holds the system-independent side of process hardening: the build switch, joining every failed
 * system step's text with "; ", and formatting each failure.
 */
#include "process/ProcessHardening.h"

#include "io/SystemFile.h"

namespace parolex {

bool ProcessHardening::enabled()
{
    return PAROLEX_HARDENING;
}

QString ProcessHardening::apply()
{
    if (!enabled())
        return {};
    return applySystemSteps().join(u"; ");
}

QString ProcessHardening::failedCall(const char *call, std::int64_t error)
{
    return QString::fromLatin1(call) + u'：' + SystemFile::systemCauseText(error);
}

} // namespace parolex
