#include "bytenames.h"

#include "textfile.h"

#include <QFile>
#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

bool isUtf8(const QByteArray &bytes)
{
    return detectEncoding(bytes) == TextEncoding::Utf8;
}

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool exists(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0;
}

std::optional<QByteArray> currentFolderBytes()
{
    QByteArray buffer(4096, '\0');
    while (::getcwd(buffer.data(), size_t(buffer.size())) == nullptr) {
        if (errno != ERANGE)
            return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.constData());
}

// The private folder of links, made when the first one is needed and removed,
// links and all, when the program ends.
class LinkFolder
{
public:
    LinkFolder() = default;
    LinkFolder(const LinkFolder &) = delete;
    LinkFolder &operator=(const LinkFolder &) = delete;

    ~LinkFolder()
    {
        for (auto it = m_links.cbegin(); it != m_links.cend(); ++it)
            ::unlink(it.value().constData());
        if (!m_folder.isEmpty())
            ::rmdir(m_folder.constData());
    }

    // The link to the absolute path `target`, which the user knows as
    // `shown`; empty with `problem` set when it cannot be made.
    QString linkTo(const QByteArray &target, const QString &shown, QString *problem)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_links.constFind(target); found != m_links.cend()) {
            struct stat info;
            // Still there, unless something emptied the runtime folder.
            if (::lstat(found.value().constData(), &info) == 0)
                return QFile::decodeName(found.value());
        }
        if (!ensureFolder(shown, problem))
            return {};
        const QByteArray link = m_folder + '/' + QByteArray::number(++m_count);
        if (::symlink(target.constData(), link.constData()) != 0) {
            setProblem(problem, shown, QFile::decodeName(m_folder), errno);
            return {};
        }
        m_links.insert(target, link);
        m_shown.insert(QFile::decodeName(link), shown);
        return QFile::decodeName(link);
    }

    QString shownPath(const QString &path)
    {
        const std::lock_guard lock(m_mutex);
        if (m_folder.isEmpty())
            return path;
        const QString prefix = QFile::decodeName(m_folder) + u'/';
        if (!path.startsWith(prefix))
            return path;
        const qsizetype end = path.indexOf(u'/', prefix.size());
        const QString link = end < 0 ? path : path.left(end);
        const auto shown = m_shown.constFind(link);
        if (shown == m_shown.cend())
            return path;
        return shown.value() + (end < 0 ? QString() : path.mid(end));
    }

private:
    bool ensureFolder(const QString &shown, QString *problem)
    {
        if (!m_folder.isEmpty() && exists(m_folder))
            return true;
        // Links made before are gone with their folder.
        m_links.clear();
        m_shown.clear();
        m_folder.clear();
        // The user's runtime folder, else the temporary folder as the
        // system names it (a TMPDIR that is not there is not passed over).
        QList<QByteArray> places;
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.startsWith('/'))
            places << runtime;
        const QByteArray temp = qgetenv("TMPDIR");
        places << (temp.startsWith('/') ? temp : QByteArray("/tmp"));
        int error = 0;
        for (const QByteArray &place : std::as_const(places)) {
            QByteArray name = place + "/fennowick-names-XXXXXX";
            if (::mkdtemp(name.data())) {
                m_folder = name;
                return true;
            }
            error = errno;
        }
        setProblem(problem, shown, QFile::decodeName(places.constLast()), error);
        return false;
    }

    static void setProblem(QString *problem, const QString &shown, const QString &place, int error)
    {
        const QString text =
            QStringLiteral("「%1」は、名前が UTF-8 でない文字（Windows の Shift_JIS など）で書かれているため、"
                           "そのままでは開けません。\n"
                           "代わりの名前（リンク）を「%2」に作れませんでした（%3）。\n"
                           "名前を付け直すか、そのフォルダーに書き込めるようにしてください。")
                .arg(shown, place, qt_error_string(error));
        if (problem)
            *problem = text;
    }

    std::mutex m_mutex;
    QByteArray m_folder;
    int m_count = 0;
    QHash<QByteArray, QByteArray> m_links; // target -> link
    QHash<QString, QString> m_shown;       // link -> what the user knows it as
};

LinkFolder &linkFolder()
{
    static LinkFolder folder;
    return folder;
}

// reachablePath() for a path the user knows as `shown`.
QString reach(const QByteArray &bytes, const QString &shown, QString *problem)
{
    if (isUtf8(bytes))
        return QString::fromUtf8(bytes);
    QByteArray absolute = bytes;
    if (!absolute.startsWith('/')) {
        const std::optional<QByteArray> current = currentFolderBytes();
        if (!current) {
            if (problem) {
                *problem = QStringLiteral("「%1」を開けません。今いるフォルダーを調べられません（%2）。")
                               .arg(shown, qt_error_string(errno));
            }
            return {};
        }
        absolute = *current + '/' + bytes;
    }
    return linkFolder().linkTo(absolute, shown, problem);
}

} // namespace

QString shownName(const QByteArray &bytes)
{
    if (isUtf8(bytes))
        return QString::fromUtf8(bytes);
    // Each part on its own: a Windows-31J folder may lie in a UTF-8 one. No
    // byte of a Windows-31J character is a slash.
    QStringList parts;
    for (const QByteArray &part : bytes.split('/'))
        parts << (isUtf8(part) ? QString::fromUtf8(part) : decodeText(part, TextEncoding::Windows31J));
    return parts.join(u'/');
}

std::optional<QByteArray> programFolderBytes(QString *problem)
{
    QByteArray buffer(4096, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), size_t(buffer.size()));
        if (length < 0) {
            if (problem) {
                *problem = QStringLiteral("このプログラムのあるフォルダーを調べられません"
                                          "（/proc/self/exe を読み取れません: %1）。")
                               .arg(qt_error_string(errno));
            }
            return std::nullopt;
        }
        if (length < buffer.size()) {
            buffer.truncate(length);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    const qsizetype slash = buffer.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : buffer.left(slash);
}

QString reachablePath(const QByteArray &bytes, QString *problem)
{
    return reach(bytes, shownName(bytes), problem);
}

QString entryPath(const QString &folder, const QString &name)
{
    const QString plain = folder + u'/' + name;
    if (isAscii(name) || exists(QFile::encodeName(plain)))
        return plain;
    const QByteArray windowsName = encodeWindows31J(name);
    // A name with a character Windows-31J has no code for has no such form.
    if (decodeText(windowsName, TextEncoding::Windows31J) != name)
        return plain;
    const QByteArray windowsPath = QFile::encodeName(folder) + '/' + windowsName;
    if (!exists(windowsPath))
        return plain;
    QString problem;
    const QString reached = reach(windowsPath, shownPath(folder) + u'/' + name, &problem);
    if (reached.isEmpty()) {
        // The entry is there but cannot be used: it counts as missing, and
        // whoever started the program from a terminal learns why.
        qWarning("%s", qUtf8Printable(problem));
        return plain;
    }
    return reached;
}

QString shownPath(const QString &path)
{
    return linkFolder().shownPath(path);
}

QList<FolderEntry> folderEntries(const QByteArray &folder)
{
    QList<FolderEntry> entries;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return entries;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info;
        if (::fstatat(dirFd, entry->d_name, &info, 0) != 0)
            continue;
        entries.append({name, shownName(name), S_ISDIR(info.st_mode), S_ISREG(info.st_mode)});
    }
    ::closedir(dir);
    return entries;
}

bool isListableFolder(const QByteArray &folder)
{
    struct stat info;
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && ::access(folder.constData(), R_OK | X_OK) == 0;
}

bool openOrdinaryFile(QFile &file, const QByteArray &path)
{
    // Not blocking on a pipe that stands where a file was listed.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace common
