#pragma once
// Where the suite's programs find their data: the folder of the running
// program, and the plain file-existence test that every sound goes through.

#include <QString>

namespace common {

// The folder a program lies in, reduced so that appending a relative path
// that begins with "/" gives exactly one separator: a program in the root
// "/" gets the empty prefix, and a trailing separator is dropped.
QString appFolderFrom(const QString &executableDir);

// appFolderFrom() applied to the running program's folder: Qt's own answer,
// or, for a folder whose name Qt cannot hold (not UTF-8), a path that
// reaches it (bytenames.h). Empty when neither works; appFolderProblem()
// then says why.
QString appFolder();

// Why the running program's folder cannot be used, in Japanese, naming the
// folder where it is known; empty when it can be used.
QString appFolderProblem();

// True exactly when `path` names an existing ordinary file: folders, hidden
// files (a name beginning with a dot) and anything that is not a regular
// file do not count.
bool isOrdinaryFile(const QString &path);

} // namespace common
