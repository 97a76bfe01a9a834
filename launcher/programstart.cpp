#include "programstart.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#include <QProcess>
#endif

namespace tollimark {

#ifdef Q_OS_UNIX

namespace {

// What follows runs in a child forked from a program with many threads,
// between the fork and the exec: system calls only, no allocation.

// Every descriptor above the standard three is closed by the exec. Marked
// rather than closed, so that the report pipe stays open up to the exec.
void closeAllButStandardOnExec()
{
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // A kernel older than 5.11: one descriptor after the other.
    rlimit limit{};
    const rlim_t end = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY ? limit.rlim_cur
                                                                                               : 65536;
    for (rlim_t fd = 3; fd < end; ++fd)
        fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

[[noreturn]] void reportAndEnd(int report, int error)
{
    [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
    _exit(127);
}

[[noreturn]] void runProgram(const char *program, const char *folder, int report)
{
    if (*folder && chdir(folder) != 0)
        reportAndEnd(report, errno);
    closeAllButStandardOnExec();
    // A broken pipe ends a program by default; a launcher that ignores the
    // signal must not hand that on.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &byDefault, nullptr);
    char *const arguments[] = {const_cast<char *>(program), nullptr};
    execv(program, arguments);
    reportAndEnd(report, errno);
}

} // namespace

bool startProgram(const QString &program, const QString &folder)
{
    // Made before the fork: the child may not allocate. The path is made
    // absolute because the child changes its folder first.
    const QByteArray path = QFile::encodeName(QFileInfo(program).absoluteFilePath());
    const QByteArray workingFolder = QFile::encodeName(folder);
    // The program's process writes the exec's error here; the pipe closes
    // unwritten when the exec succeeds.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    // Started by a child that ends at once, in a session of its own: the
    // launcher has no child left to wait for, and the program goes on when
    // the launcher ends.
    const pid_t starter = fork();
    if (starter == 0) {
        close(report[0]);
        setsid();
        const pid_t started = fork();
        if (started == 0)
            runProgram(path.constData(), workingFolder.constData(), report[1]);
        if (started < 0)
            reportAndEnd(report[1], errno);
        _exit(0);
    }
    close(report[1]);
    bool started = false;
    if (starter > 0) {
        while (waitpid(starter, nullptr, 0) < 0 && errno == EINTR) {
        }
        int error = 0;
        ssize_t got = 0;
        do {
            got = read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        started = got == 0;
    }
    close(report[0]);
    return started;
}

#else

bool startProgram(const QString &program, const QString &folder)
{
    return QProcess::startDetached(program, {}, folder);
}

#endif

} // namespace tollimark
