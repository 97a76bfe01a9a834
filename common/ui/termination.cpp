#include "termination.h"

#include <QApplication>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace common {

#ifdef Q_OS_UNIX

namespace {

// Ctrl+C, kill, and the terminal closed (a hangup).
constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// The handler may do almost nothing safely: it writes the signal's number
// into a pipe whose other end the event loop watches.
int g_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

void closeWindowsAndEnd(int signal)
{
    // From now on the signals take their default course, so a program that
    // hangs while closing still ends on a second Ctrl+C.
    for (const int s : kSignals)
        std::signal(s, SIG_DFL);
    QApplication::closeAllWindows();
    // The shells' convention for a program ended by a signal.
    QCoreApplication::exit(128 + signal);
}

} // namespace

void closeWindowsOnTerminationSignals()
{
    if (g_pipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        unsigned char number = 0;
        if (::read(g_pipe[0], &number, 1) != 1)
            return;
        notifier->setEnabled(false);
        closeWindowsAndEnd(number);
    });

    // Only a running event loop reads the pipe: the handlers take over when
    // it starts. A program that never runs one (a command-line tool) keeps
    // the signals' own course.
    QTimer::singleShot(0, notifier, [] {
        struct sigaction action = {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int s : kSignals) {
            // A signal the program was started to ignore (a job started in
            // the background by a script) stays ignored.
            struct sigaction current = {};
            if (::sigaction(s, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
                continue;
            ::sigaction(s, &action, nullptr);
        }
    });
}

#else

// Elsewhere the platform closes a program's windows itself.
void closeWindowsOnTerminationSignals()
{
}

#endif

} // namespace common
