#include "process/ProcessHardening.h"

#include "io/SystemFile.h"

#include <QStringList>
#include <cerrno>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace parolex {

bool ProcessHardening::enabled()
{
    return PAROLEX_HARDENING;
}

QString ProcessHardening::apply()
{
    if (!enabled())
        return {};
    QStringList failed;
    const auto note = [&failed](const char *call) {
        failed << QString::fromLatin1(call) + u'：' + SystemFile::systemCauseText(errno);
    };
    // A core file would hold every password of the run, whatever ulimit -c the shell allows;
    // both limits, so that nothing the program starts can raise it again.
    const rlimit noCore{0, 0};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0)
        note("setrlimit(RLIMIT_CORE)");
    // Not dumpable: /proc/PID/mem, ptrace and the kernel's core handler are closed to every
    // process of the same user; only a privileged one still gets in.
    if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        note("prctl(PR_SET_DUMPABLE)");
    return failed.join(u"; ");
}

} // namespace parolex
