#pragma once
// What the picker's drive, folder and file lists show: the file pattern
// match, the files of a folder, the folders of a folder and the drives (the
// mounted file systems a user can browse, the root first).

#include "common/bytenames.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace veskalind {

// The picker's file pattern: ';'-separated wildcards, the second one without
// a dot so that every name ending in jpg is listed.
inline const QString kPicturePattern = QStringLiteral("*.bmp;*jpg;*.gif");

// True when `name` matches one of the ';'-separated wildcards of `pattern`
// ('*' any run of characters, '?' one character), without regard to case as
// on the platform the suite comes from.
bool matchesPattern(const QString &name, const QString &pattern);

// Folders are given and entries named in the file system's bytes, so that
// names in Windows-31J (from an archive made on Japanese Windows) are listed
// and open as well as UTF-8 ones; each entry also carries its name as shown.

// The ordinary, non-hidden files of `folder` whose shown names match
// `pattern`, sorted by those names without regard to case. Empty when the
// folder cannot be read.
QList<common::FolderEntry> matchingFiles(const QByteArray &folder, const QString &pattern);

// The non-hidden sub-folders of `folder`, sorted by their shown names
// without regard to case.
QList<common::FolderEntry> subFolders(const QByteArray &folder);

// The path of the entry `name` of `folder`, in bytes.
QByteArray entryBytes(const QByteArray &folder, const QByteArray &name);

// True when `folder` is a folder whose contents the user may list.
bool isBrowsableFolder(const QString &folder);

// A mounted file system as the system reports it.
struct Mount
{
    QString rootPath;
    QString name;        // volume label, may be empty
    QString fileSystemType;
    bool browsable = false; // a folder the user may list
};

struct Drive
{
    QString rootPath;
    QString caption;

    friend bool operator==(const Drive &, const Drive &) = default;
};

// The drives a user can browse: the root "/" first, then the other mounted
// file systems holding user files (removable media, home and data mounts),
// sorted by path; system and virtual file systems are left out.
QList<Drive> browsableDrives(const QList<Mount> &mounts);

// browsableDrives() of the machine's mounted file systems.
QList<Drive> machineDrives();

// True when `rootPath` is still a mounted file system the user can list (a
// removed medium or an unmounted share is not).
bool driveIsReady(const QString &rootPath);

// The drive of `drives` that holds `folder` (the longest matching root).
int driveIndexOf(const QList<Drive> &drives, const QString &folder);

// Where the folder list starts: the user's Pictures folder when it exists,
// otherwise the home folder.
QString startFolder();

} // namespace veskalind
