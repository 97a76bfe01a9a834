#include "settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace common {

namespace {

QString sectionKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// A line break inside a written text would start a new line of the file.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Whether a line "name=value" reads back as this name: a key neither empty
// nor with blanks around it, without "=", that makes neither a comment nor,
// with its value, a section line.
bool keepsItsName(QStringView name, QStringView value)
{
    return !name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char('='))
        && !name.startsWith(QLatin1Char(';')) && !name.startsWith(QLatin1Char('#'))
        && !(name.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']')));
}

// Where a "section/key" text is split into the section it is written under
// and the key's line: at the first "/" from which both read back as they
// were (sections and keys may hold "/" themselves); -1 when the text is
// written as it is, before all sections.
qsizetype sectionSplit(const QString &key, const QString &value)
{
    for (qsizetype slash = key.indexOf(QLatin1Char('/')); slash >= 0;
         slash = key.indexOf(QLatin1Char('/'), slash + 1)) {
        const QStringView section = QStringView(key).left(slash);
        if (!section.isEmpty() && section == section.trimmed()
            && keepsItsName(QStringView(key).mid(slash + 1), value))
            return slash;
    }
    return -1;
}

// How long a save waits for another program to release the store's lock.
// A save holds it for milliseconds, so a lock still there after this is
// either stale or held by a program that hangs.
constexpr int kLockWaitMs = 2000;
// A lock older than this is stale whoever wrote it: its process id may
// since have been given to another program.
constexpr qint64 kOldLockSeconds = 60;

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Whether a lock that could not be taken in kLockWaitMs belongs to nobody.
bool lockIsStale(const QLockFile &lock, const QString &lockPath)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&pid, &host, &program))
        return true; // empty or unreadable: no holder can be named
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true; // another machine's: its holder cannot be seen from here
    if (!processRuns(pid))
        return true;
    const QDateTime written = QFileInfo(lockPath).lastModified();
    return written.isValid() && qAbs(written.secsTo(QDateTime::currentDateTime())) > kOldLockSeconds;
}

SaveFailure failureOf(int error)
{
    switch (error) {
    case 0:
        return SaveFailure::None;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SaveFailure::DiskFull;
    case ENOTDIR:
    case EEXIST:
        return SaveFailure::NotAFolder;
    default:
        return SaveFailure::Unwritable;
    }
}

// Why nothing can be written in `folder`: a full disk, or no permission.
SaveFailure folderFailure(const QString &folder)
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) == 0 && space.f_bavail == 0)
        return SaveFailure::DiskFull;
    return SaveFailure::Unwritable;
}

// Puts `bytes` in the place of the file at `path` in one step: written to a
// new file beside it and renamed over it, so a reader or a crash never meets
// half a file. An existing file that is not writable is left alone, as an
// editor would. 0, or the error number of the step that failed.
int replaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
        return errno;
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            done += n;
    }
    if (!error && ::fchmod(fd, 0644) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error)
        ::unlink(temporary.constData());
    return error;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QMap<QString, QString> parseStoreFile(const QByteArray &bytes)
{
    QMap<QString, QString> texts;
    QString section;
    const qsizetype n = bytes.size();
    for (qsizetype start = 0; start < n;) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QString line = QString::fromUtf8(bytes.constData() + start, end - start).trimmed();
        start = end + 1;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue; // a comment, or a line that means nothing
        const QString key = line.left(equals).trimmed();
        if (!key.isEmpty())
            texts.insert(section.isEmpty() ? key : sectionKey(section, key), line.mid(equals + 1).trimmed());
    }
    return texts;
}

QByteArray storeFileBytes(const QMap<QString, QString> &texts)
{
    // Keys without a section first, then one block per section.
    QByteArray out;
    QMap<QString, QList<QPair<QString, QString>>> sections;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString value = oneLine(it.value());
        const QString key = oneLine(it.key());
        const qsizetype slash = sectionSplit(key, value);
        if (slash < 0)
            out += (key + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
        else
            sections[key.left(slash)].append({key.mid(slash + 1), value});
    }
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        out += (QLatin1Char('[') + it.key() + QStringLiteral("]\n")).toUtf8();
        for (const auto &[name, value] : it.value())
            out += (name + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
    }
    return out;
}

SettingsStore::SettingsStore(QString application)
    : m_application(std::move(application))
{
}

QString SettingsStore::filePath() const
{
    // Where Qt keeps a user's INI settings: $XDG_CONFIG_HOME or ~/.config,
    // or the folder a test sets with QSettings::setPath().
    return QSettings(QSettings::IniFormat, QSettings::UserScope, m_application).fileName();
}

QString SettingsStore::read(const QString &section, const QString &key, const QString &defaultText) const
{
    const QMap<QString, QString> texts = parseStoreFile(fileBytes(filePath()));
    const auto it = texts.constFind(sectionKey(section, key));
    return it != texts.cend() ? *it : defaultText;
}

bool SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    return save(section, {{key, value}});
}

bool SettingsStore::save(const QString &section, const QList<QPair<QString, QString>> &values)
{
    m_lastFailure = SaveFailure::None;
    const QString path = filePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_lastFailure = QFileInfo(folder).exists() || QFileInfo(QFileInfo(folder).absolutePath()).isFile()
            ? SaveFailure::NotAFolder
            : SaveFailure::Unwritable;
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        m_lastFailure = SaveFailure::NotAFolder;
        return false;
    }

    // The file is read, merged and replaced under the lock, so a save of
    // another program in between is kept.
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0); // judged here, after the wait
    bool locked = lock.tryLock(kLockWaitMs);
    if (!locked && lock.error() == QLockFile::LockFailedError && lockIsStale(lock, lockPath)
        && lock.removeStaleLockFile())
        locked = lock.tryLock(kLockWaitMs / 10);
    if (!locked) {
        // The lock file could not be written at all: the folder is read-only
        // or the disk is full.
        m_lastFailure = lock.error() == QLockFile::LockFailedError ? SaveFailure::Locked : folderFailure(folder);
        return false;
    }
    QMap<QString, QString> texts = parseStoreFile(fileBytes(path));
    for (const auto &[key, value] : values)
        texts.insert(sectionKey(section, key), value);
    m_lastFailure = failureOf(replaceFile(path, storeFileBytes(texts)));
    return m_lastFailure == SaveFailure::None;
}

qint16 parseStoredInt16(const QString &text, bool *ok)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    bool parsed = decimal.match(text).hasMatch();
    int value = 0;
    if (parsed) {
        bool converted = false;
        const qlonglong wide = text.trimmed().toLongLong(&converted);
        parsed = converted && wide >= -32768 && wide <= 32767;
        value = parsed ? int(wide) : 0;
    }
    if (ok)
        *ok = parsed;
    return qint16(value);
}

qint16 SettingsStore::readInt16(const QString &section, const QString &key) const
{
    return parseStoredInt16(read(section, key, QStringLiteral("0")), nullptr);
}

bool SettingsStore::writeInt(const QString &section, const QString &key, int value)
{
    return write(section, key, QString::number(value));
}

bool SettingsStore::writeInts(const QString &section, const QList<QPair<QString, int>> &values)
{
    QList<QPair<QString, QString>> texts;
    for (const auto &[key, value] : values)
        texts.append({key, QString::number(value)});
    return save(section, texts);
}

} // namespace common
