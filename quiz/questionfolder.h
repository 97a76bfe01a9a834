#pragma once
// Where the quiz's questions come from. A teacher's own questions lie in the
// user's data folder ($XDG_DATA_HOME/fennowick/Quendriloその２, by default
// under ~/.local/share): nothing a package installs or removes lies there, so
// an upgrade never touches them. When that folder exists the quiz and the
// checker read it; otherwise they read the folder next to the program.

#include <QString>

namespace quendrilo {

struct QuestionFolder
{
    QString path;
    bool own = false; // the user's own folder, not the one next to the program
};

// The user's own question folder, whether it exists or not; empty when the
// system names no data folder for the user.
QString ownQuestionFolder();

// The folder the quiz reads: the user's own when anything by its name is
// there (a broken one is reported, not passed over), else the one next to
// the program.
QuestionFolder questionFolderFor(const QString &appFolder);

// A message about the question folder; when the folder is the user's own it
// names it, and says why it was read.
QString namingFolder(const QString &message, const QuestionFolder &folder);

struct FolderCopy
{
    enum class Result {
        Created,
        Exists, // left as it was: nothing is written into or over it
        Failed,
    };
    Result result = Result::Failed;
    QString reason; // with Failed: why, for the user
};

// Makes `target` a new folder holding a copy of the quiz's files in
// `source` (the key file and the three question files, and the explanation
// when there is one), for editing. The copy is made under a temporary name
// beside `target` and renamed at the end, so `target` either appears whole
// or not at all, and an existing `target` is never written into.
FolderCopy copyQuestionFolder(const QString &source, const QString &target);

} // namespace quendrilo
