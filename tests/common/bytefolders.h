#pragma once
// Folders and files made from raw bytes, for the tests of names that are not
// UTF-8 (Windows-31J, as an archive made on Japanese Windows unpacks): Qt's
// file classes cannot make them, so these use the POSIX calls directly, and
// run programs whose path or arguments are such bytes.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <ftw.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bytefolders {

// `text` in Windows-31J bytes, done here (not by the code under test).
inline QByteArray windows31J(const QString &text)
{
    const QByteArray in = text.toUtf8();
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out(in.size() * 2 + 4, '\0');
    char *inPtr = const_cast<char *>(in.constData());
    size_t inLeft = size_t(in.size());
    char *outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1))
        return {};
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

// A name in the encoding a test row asks for.
inline QByteArray nameBytes(const QString &name, bool windows)
{
    return windows ? windows31J(name) : name.toUtf8();
}

inline bool makeFolder(const QByteArray &path)
{
    return ::mkdir(path.constData(), 0755) == 0 || errno == EEXIST;
}

inline bool writeFile(const QByteArray &path, const QByteArray &bytes, mode_t mode = 0644)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += n;
    }
    return ::close(fd) == 0;
}

// The whole file; nullopt-like empty with `ok` false when it cannot be read.
inline QByteArray readFile(const QByteArray &path, bool *ok = nullptr)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (ok)
        *ok = fd >= 0;
    if (fd < 0)
        return bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

inline bool exists(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0;
}

// A hard link to `from` (a program then finds itself at `to`), or a copy
// where the file systems differ; the copy keeps the mode.
inline bool linkOrCopy(const QByteArray &from, const QByteArray &to)
{
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    struct stat info;
    bool ok = false;
    const QByteArray bytes = readFile(from, &ok);
    return ok && ::stat(from.constData(), &info) == 0 && writeFile(to, bytes, info.st_mode & 07777);
}

// Removes a folder and everything in it, whatever the names' bytes.
inline bool removeTree(const QByteArray &path)
{
    if (!exists(path))
        return true;
    return ::nftw(
               path.constData(),
               [](const char *entry, const struct stat *, int type, FTW *) {
                   return type == FTW_DP ? ::rmdir(entry) : ::unlink(entry);
               },
               16, FTW_DEPTH | FTW_PHYS)
        == 0;
}

// Every file and folder below `path` (paths relative to it), for checking
// what a program left behind.
inline QList<QByteArray> treeEntries(const QByteArray &path)
{
    static QList<QByteArray> *found = nullptr;
    QList<QByteArray> entries;
    found = &entries;
    ::nftw(
        path.constData(),
        [](const char *entry, const struct stat *, int, FTW *) {
            found->append(QByteArray(entry));
            return 0;
        },
        16, FTW_PHYS);
    found = nullptr;
    entries.removeAll(path);
    return entries;
}

struct Run
{
    bool started = false;
    bool finished = false; // within the time limit
    int exitCode = -1;     // -1 when it did not end normally
    QByteArray output;     // standard output and error together
};

// Runs `program` with `arguments` (all raw bytes) in `folder`, with
// `environment` added to this process's environment, and waits for it.
inline Run runProgram(const QByteArray &program, const QList<QByteArray> &arguments, const QByteArray &folder,
                      const QList<QByteArray> &environment = {}, int timeoutMs = 120000)
{
    Run run;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());

    QList<QByteArray> argumentStore{program};
    argumentStore += arguments;
    QList<char *> argv;
    for (QByteArray &a : argumentStore)
        argv.append(a.data());
    argv.append(nullptr);

    QList<QByteArray> environmentStore;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray key = entry.left(entry.indexOf('=') + 1);
        const bool replaced = std::any_of(environment.begin(), environment.end(),
                                          [&key](const QByteArray &added) { return added.startsWith(key); });
        if (!replaced)
            environmentStore.append(entry);
    }
    environmentStore += environment;
    QList<char *> envp;
    for (QByteArray &e : environmentStore)
        envp.append(e.data());
    envp.append(nullptr);

    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (error != 0) {
        ::close(pipeFds[0]);
        return run;
    }
    run.started = true;
    // Read until the program has ended; whatever it started in the
    // background may hold the pipe open longer.
    QElapsedTimer timer;
    timer.start();
    pollfd fd{pipeFds[0], POLLIN, 0};
    int status = 0;
    bool ended = false;
    bool open = true;
    while (!ended && timer.elapsed() < timeoutMs) {
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        while (open && ::poll(&fd, 1, ended ? 0 : 50) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) {
                open = false;
                break;
            }
            run.output.append(buffer, n);
            if (!ended)
                break;
        }
        if (!open && !ended)
            ::usleep(10000);
    }
    ::close(pipeFds[0]);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return run;
    }
    run.finished = true;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace bytefolders
