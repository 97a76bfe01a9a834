/*
 * Builds what a file picker lists: names matched against ';'-separated wildcards without regard to
 * case, a folder's matching files and its sub-folders with hidden ones dropped and sorted
 * caselessly, and the mounted file systems shown as drives. Folder listings come from
 * common::folderEntries with names in bytes; matching and sorting use each entry's shownName.
 * browsableDrives filters plain Mount records, so machineDrives only turns QStorageInfo volumes
 * into them. driveIsReady and driveIndexOf then check a drive and find the one holding a folder.
 */
#include "browsing.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace veskalind {

namespace {

// Wildcard match of one pattern entry; both texts already folded to one case.
bool wildcardMatch(QStringView name, QStringView pattern)
{
    // starP remembers the last '*' seen and starN the name position it resumes from, so a failed
    // match can backtrack by letting that star take one more character.
    qsizetype n = 0, p = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        // Only the pattern's '*' and '?' are wildcards; the same characters
        // in a file's name are ordinary ones.
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (starP >= 0) {
            p = starP + 1;
            // Tracing "*jpg" against "ajpg": '*' is recorded, 'a' fails against 'j', so the star
            // takes 'a' and "jpg" then matches the rest.
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

void sortCaseless(QList<common::FolderEntry> &entries)
{
    std::sort(entries.begin(), entries.end(), [](const common::FolderEntry &a, const common::FolderEntry &b) {
        const int c = a.shownName.compare(b.shownName, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        // Names equal without regard to case are ordered case-sensitively, then by their byte
        // names, so the order is the same on every listing: "A.bmp" sorts before "a.bmp".
        return a.shownName != b.shownName ? a.shownName < b.shownName : a.name < b.name;
    });
}

bool isHidden(const common::FolderEntry &entry)
{
    return entry.name.startsWith('.');
}

bool isUnder(const QString &path, const QString &folder)
{
    // Appending '/' keeps "/media/disk" from holding "/media/disk2".
    return path == folder || path.startsWith(folder + u'/');
}

} // namespace

bool matchesPattern(const QString &name, const QString &pattern)
{
    const QString folded = name.toCaseFolded();
    // Empty entries are dropped, so a pattern made only of ';' matches nothing; each entry is
    // trimmed, so " *.BMP" matches "x.bmp".
    const QStringList entries = pattern.split(u';', Qt::SkipEmptyParts);
    return std::any_of(entries.begin(), entries.end(), [&](const QString &entry) {
        return wildcardMatch(folded, entry.trimmed().toCaseFolded());
    });
}

QList<common::FolderEntry> matchingFiles(const QByteArray &folder, const QString &pattern)
{
    // Filtered here rather than by QDir's name filters, whose case rule
    // follows the file system.
    QList<common::FolderEntry> files = common::folderEntries(folder);
    files.removeIf([&pattern](const common::FolderEntry &entry) {
        // Folders and anything else that is not an ordinary file are removed along with
        // non-matching names.
        return !entry.isOrdinaryFile || isHidden(entry) || !matchesPattern(entry.shownName, pattern);
    });
    sortCaseless(files);
    return files;
}

QList<common::FolderEntry> subFolders(const QByteArray &folder)
{
    QList<common::FolderEntry> folders = common::folderEntries(folder);
    folders.removeIf([](const common::FolderEntry &entry) { return !entry.isFolder || isHidden(entry); });
    sortCaseless(folders);
    return folders;
}

QByteArray entryBytes(const QByteArray &folder, const QByteArray &name)
{
    // Avoids a doubled slash: folder "/" and name "x" give "/x".
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool isBrowsableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // Execute permission on a folder is what allows its entries to be opened, so listing needs it
    // as well as read permission.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QList<Drive> browsableDrives(const QList<Mount> &mounts)
{
    // Virtual and system file systems hold nothing a user would open.
    static const QStringList systemTypes = {
        QStringLiteral("proc"),     QStringLiteral("sysfs"),      QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),   QStringLiteral("tmpfs"),      QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),  QStringLiteral("securityfs"), QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),  QStringLiteral("mqueue"),     QStringLiteral("hugetlbfs"),
        QStringLiteral("fusectl"),  QStringLiteral("configfs"),   QStringLiteral("pstore"),
        QStringLiteral("bpf"),      QStringLiteral("autofs"),     QStringLiteral("binfmt_misc"),
        QStringLiteral("squashfs"), QStringLiteral("nsfs"),       QStringLiteral("efivarfs"),
        QStringLiteral("ramfs"),    QStringLiteral("rpc_pipefs"), QStringLiteral("overlay")};
    static const QStringList systemFolders = {
        QStringLiteral("/proc"), QStringLiteral("/sys"),  QStringLiteral("/dev"),
        QStringLiteral("/run"),  QStringLiteral("/boot"), QStringLiteral("/snap"),
        QStringLiteral("/etc"),  QStringLiteral("/usr"),  QStringLiteral("/var"),
        QStringLiteral("/tmp")};

    // The root drive is listed first regardless of what the mounts report, and is never added
    // again from them.
    QList<Drive> drives{{QStringLiteral("/"), QStringLiteral("/")}};
    QList<Drive> others;
    for (const Mount &m : mounts) {
        QString root = QDir::cleanPath(m.rootPath);
        // Skips mounts with an empty or relative root, the root itself, and mounts whose folder
        // the user cannot list.
        if (root.isEmpty() || root == u"/" || !root.startsWith(u'/') || !m.browsable)
            continue;
        if (systemTypes.contains(m.fileSystemType, Qt::CaseInsensitive))
            continue;
        // Removable media are mounted below /run/media on some systems.
        const bool removable = isUnder(root, QStringLiteral("/run/media"));
        // /run/media is exempt from the /run rule so removable media under it still appear.
        if (!removable && std::any_of(systemFolders.begin(), systemFolders.end(),
                                      [&](const QString &f) { return isUnder(root, f); }))
            continue;
        // A file system mounted twice at the same root is listed once, the first mount kept.
        if (std::any_of(others.begin(), others.end(), [&](const Drive &d) { return d.rootPath == root; }))
            continue;
        // A labelled mount gets a caption such as "/mnt/data [Backup]"; an unlabelled one is shown
        // by its path.
        const QString caption = m.name.isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, m.name);
        others.append({root, caption});
    }
    std::sort(others.begin(), others.end(),
              [](const Drive &a, const Drive &b) { return a.rootPath < b.rootPath; });
    drives.append(others);
    return drives;
}

QList<Drive> machineDrives()
{
    QList<Mount> mounts;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes) {
        if (!v.isValid() || !v.isReady())
            continue;
        mounts.append({v.rootPath(), v.name(), QString::fromLatin1(v.fileSystemType()),
                       isBrowsableFolder(v.rootPath())});
    }
    return browsableDrives(mounts);
}

bool driveIsReady(const QString &rootPath)
{
    if (!isBrowsableFolder(rootPath))
        return false;
    if (rootPath == u"/")
        return true;
    // An unmounted medium leaves its empty mount folder behind, which then
    // belongs to the file system above it.
    const QStorageInfo info(rootPath);
    // For a removed medium, the leftover mount folder reports the root of the file system above
    // it, e.g. "/", which differs from rootPath and so gives false.
    return info.isValid() && info.isReady() && QDir::cleanPath(info.rootPath()) == QDir::cleanPath(rootPath);
}

int driveIndexOf(const QList<Drive> &drives, const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString &root = drives[i].rootPath;
        // "/" is special-cased because isUnder would look for the prefix "//". The longest holding
        // root wins: "/home/u" with drives "/" and "/home" gives "/home"; a relative path matches
        // none and gives -1.
        const bool holds = root == u"/" ? path.startsWith(u'/') : isUnder(path, root);
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A Pictures location is used only when it exists as a folder; otherwise the home folder is
    // returned.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return QDir::cleanPath(pictures);
    return QDir::homePath();
}

} // namespace veskalind
