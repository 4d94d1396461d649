#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace parolex {

/// Keeps a program's passwords to itself: no other process of the user reads its memory or
/// attaches to it, and no crash leaves a dump of it behind. One file per system
/// (ProcessHardeningPosix.cpp, ProcessHardeningWindows.cpp); a developer build configured
/// with PAROLEX_HARDENING off leaves the process as the system made it, for a debugger.
class ProcessHardening
{
public:
    /// To be called first thing in main(), before any password exists. Returns the system
    /// calls that failed, each with the system's cause, or an empty text when every step
    /// took. A failure never stops the program: it only runs less protected.
    static QString apply();
    /// Whether apply() does anything in this build.
    static bool enabled();

private:
    /// The system's steps; the calls that failed, each from failedCall().
    static QStringList applySystemSteps();
    /// "call：the system's cause of @p error".
    static QString failedCall(const char *call, std::int64_t error);
};

} // namespace parolex
