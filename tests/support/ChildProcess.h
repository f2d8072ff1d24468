#pragma once
// Runs a piece of a test in a forked child whose file size limit is tiny, so
// that every write past that many bytes fails (the tests run as root, and
// permissions would not stop them).
#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TvTest {

// Returns the child's exit code, or -1 when it did not exit normally.
inline int runWithFileSizeLimit(rlim_t limit, const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl;
        rl.rlim_cur = limit;
        rl.rlim_max = limit;
        ::setrlimit(RLIMIT_FSIZE, &rl);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace TvTest
