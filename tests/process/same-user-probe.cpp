// Starts a program as an ordinary user and then tries, as another process of that same user,
// what a stranger to the program would try: read its memory, attach to it as a debugger, and
// see whether it may leave a core file. Root may always do all of it, so a probe started by
// root first becomes the unprivileged user "nobody"; one started by an ordinary user stays
// that user. The parent allows core files of any size before it starts the program, as
// `ulimit -c unlimited` in the user's shell would.
//
// Usage: same-user-probe PROGRAM [ARGUMENT...]
// The program's standard output and error come back through a pipe; once its first byte is
// there, the program runs its own code (it wrote it), and the probe reports, one a line:
//   user UID
//   memory read|denied
//   attach attached|denied
//   core SOFT HARD       (as /proc/PID/limits shows them)
// Status 77: no unprivileged user to become; 78: that user cannot run the program; 1: the
// program ended before writing anything.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <string>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool becomeUnprivileged()
{
    const passwd *nobody = getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return false;
    return setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0 &&
           getuid() != 0;
}

/// The start of the program's first mapping, from /proc/PID/maps; 0 when it cannot be read.
unsigned long firstMapping(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/maps";
    FILE *maps = std::fopen(path.c_str(), "r");
    if (!maps)
        return 0;
    unsigned long start = 0;
    if (std::fscanf(maps, "%lx", &start) != 1)
        start = 0;
    std::fclose(maps);
    return start;
}

bool memoryReadable(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/mem";
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    // Opening is not enough on every kernel: the read is what counts.
    const unsigned long start = firstMapping(pid);
    char byte;
    const bool read = start != 0 && pread(fd, &byte, 1, off_t(start)) == 1;
    close(fd);
    return read;
}

bool attachable(pid_t pid)
{
    if (ptrace(PTRACE_ATTACH, pid, nullptr, nullptr) != 0)
        return false;
    int status;
    waitpid(pid, &status, __WALL);
    ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
    return true;
}

std::string coreLimit(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/limits";
    FILE *limits = std::fopen(path.c_str(), "r");
    if (!limits)
        return "unknown";
    char line[256];
    std::string found = "unknown";
    while (std::fgets(line, sizeof line, limits)) {
        char soft[64];
        char hard[64];
        if (std::sscanf(line, "Max core file size %63s %63s", soft, hard) == 2) {
            found = std::string(soft) + ' ' + hard;
            break;
        }
    }
    std::fclose(limits);
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    // Raised first, while the hard limit may still be raised.
    const rlimit anyCore{RLIM_INFINITY, RLIM_INFINITY};
    if (setrlimit(RLIMIT_CORE, &anyCore) != 0) {
        rlimit current;
        getrlimit(RLIMIT_CORE, &current);
        current.rlim_cur = current.rlim_max;
        setrlimit(RLIMIT_CORE, &current);
    }
    if (getuid() == 0 && !becomeUnprivileged()) {
        std::printf("no unprivileged user (nobody) to become\n");
        return 77;
    }
    if (access(argv[1], X_OK) != 0) {
        std::printf("user %u cannot run %s: %s\n", unsigned(getuid()), argv[1], std::strerror(errno));
        return 78;
    }

    int output[2];
    if (pipe(output) != 0)
        return 2;
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(output[1]);
    char first;
    ssize_t got;
    do {
        got = read(output[0], &first, 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) {
        int status = 0;
        waitpid(pid, &status, 0);
        std::printf("the program ended without a word, status %d\n", status);
        return 1;
    }

    std::printf("user %u\n", unsigned(getuid()));
    std::printf("memory %s\n", memoryReadable(pid) ? "read" : "denied");
    std::printf("attach %s\n", attachable(pid) ? "attached" : "denied");
    std::printf("core %s\n", coreLimit(pid).c_str());
    std::fflush(stdout);
    kill(pid, SIGKILL);
    close(output[0]);
    waitpid(pid, nullptr, 0);
    return 0;
}
