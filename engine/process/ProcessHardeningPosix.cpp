#include "process/ProcessHardening.h"

#include <cerrno>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace parolex {

QStringList ProcessHardening::applySystemSteps()
{
    QStringList failed;
    // A core file would hold every password of the run, whatever ulimit -c the shell allows;
    // both limits, so that nothing the program starts can raise it again.
    const rlimit noCore{0, 0};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0)
        failed << failedCall("setrlimit(RLIMIT_CORE)", errno);
    // Not dumpable: /proc/PID/mem, ptrace and the kernel's core handler are closed to every
    // process of the same user; only a privileged one still gets in.
    if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        failed << failedCall("prctl(PR_SET_DUMPABLE)", errno);
    return failed;
}

} // namespace parolex
