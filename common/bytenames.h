#pragma once
// File and folder names that the file system holds in bytes other than UTF-8.
//
// Qt holds every path as text and turns it into bytes as UTF-8. A suite
// unpacked on Linux from an archive made on Japanese Windows has its names in
// Windows-31J (Shift_JIS) bytes instead: Qt decodes them with replacement
// marks, and the path it then holds names nothing. This layer bridges the two:
//
// - A path in bytes is reached through a path Qt can hold: the path itself
//   when its bytes are UTF-8 (the usual case, which costs nothing), otherwise
//   a symbolic link with a plain name in a private folder of the user's
//   runtime folder ($XDG_RUNTIME_DIR, else the temporary folder), pointing at
//   the bytes. Every file call, the sound library and a program started from
//   there go through a link unchanged; it is resolved at each use, in any
//   process, so an editor's saved copy of a file is seen, and a program
//   started through it finds itself. The folder (made only when a link is
//   needed) is removed when the program ends. A handle under /proc/self/fd
//   would need no folder, but it names something only inside this process,
//   so the programs the launcher starts could not use it.
// - A name the programs know (a data folder, a text, a program) is looked up
//   in both encodings, UTF-8 first, as a Japanese user meets them.
// - Browsing (the colour lab's picker) lists and opens by bytes, so every
//   name it lists opens, whatever its bytes; and every name is shown decoded:
//   UTF-8 when its bytes are, otherwise Windows-31J.
//
// The running program's own path comes as bytes from /proc/self/exe.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QFile;

namespace common {

// A name or path in the file system's bytes as the user reads it: each part
// between slashes decoded as UTF-8 when it is strict UTF-8, otherwise as
// Windows-31J (bytes that are neither show as U+FFFD).
QString shownName(const QByteArray &bytes);

// The folder the running program lies in, as the file system holds it (read
// from /proc/self/exe); nullopt with a Japanese `problem` when it cannot be read.
std::optional<QByteArray> programFolderBytes(QString *problem = nullptr);

// A path Qt can hold that reaches the file or folder at `bytes` (relative to
// the current folder unless it begins with "/"): the path itself when it is
// UTF-8, otherwise a link to it (made once per path). Empty, with a Japanese
// `problem` naming the folder and why, when no link could be made.
QString reachablePath(const QByteArray &bytes, QString *problem = nullptr);

// The path of the entry `name` of `folder` (a path Qt can hold): folder/name
// when the entry is stored under the UTF-8 name or under neither name;
// otherwise, when it is stored under the Windows-31J name, a path that
// reaches it. Names of plain ASCII characters are the same in both and cost
// no look-up.
QString entryPath(const QString &folder, const QString &name);

// A path given out here as the user knows it: a link's place is replaced by
// the shown name of what it points at. Other paths come back unchanged.
QString shownPath(const QString &path);

// An entry of a folder: its name as stored and as shown, and what it is
// (links followed: a link to a folder is a folder).
struct FolderEntry
{
    QByteArray name;
    QString shownName;
    bool isFolder = false;
    bool isOrdinaryFile = false;
};

// The entries of `folder` except "." and ".." and broken links, in the order
// the file system gives them; empty when the folder cannot be read.
QList<FolderEntry> folderEntries(const QByteArray &folder);

// True when `folder` is a folder whose entries the user may list.
bool isListableFolder(const QByteArray &folder);

// Opens the ordinary file at `path` for reading into `file`; false (with
// `file` closed) when it cannot be opened or is not an ordinary file.
bool openOrdinaryFile(QFile &file, const QByteArray &path);

} // namespace common
