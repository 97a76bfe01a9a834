#pragma once
// Where the suite's programs find their data: the folder of the running
// program, and the plain file-existence test that every sound goes through.

#include <QString>

namespace common {

// The folder a program lies in, reduced so that appending a relative path
// that begins with "/" gives exactly one separator: a program in the root
// "/" gets the empty prefix, and a trailing separator is dropped.
QString appFolderFrom(const QString &executableDir);

// appFolderFrom() applied to the running program's folder.
QString appFolder();

// True exactly when `path` names an existing ordinary file: folders, hidden
// files (a name beginning with a dot) and anything that is not a regular
// file do not count.
bool isOrdinaryFile(const QString &path);

} // namespace common
