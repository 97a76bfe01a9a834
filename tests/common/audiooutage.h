#pragma once
// An audio output that goes away under a running program and comes back,
// as one does when its sound server restarts, made with SDL's disk audio
// driver (which writes what would be heard to a file). When a write of the
// driver fails, it reports its output lost as the sound server drivers
// report a connection that broke: the audio library marks the open output
// as disconnected, tells it with a removed-device event and keeps playing
// into nothing. A limit on the size of the files the process may write
// makes the driver's writes fail; the limit lifted, with a new file for the
// next output, is the restarted server.
//
// The limit holds for the whole process: for a test row run in a process
// of its own (childrun.h).

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace outage {

// From now on every write of the output to `raw` fails: the file may not
// grow past what it holds now.
inline bool cutOff(const QString &raw)
{
    // A write past the limit then fails, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = rlim_t(QFileInfo(raw).size());
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Writes succeed again, and the next output that is opened writes to `raw`
// (a path that cannot be created makes every opening fail).
inline bool nextOutput(const QString &raw)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = limit.rlim_max;
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace outage
