#pragma once
// Starting one of the suite's programs from the launcher. The program runs
// on its own: it outlives the launcher, and it gets nothing of the
// launcher's but the standard input and outputs. The launcher holds files,
// sockets and pipes that libraries open without close-on-exec (the sound it
// is playing, its audio output); a program that inherited them would keep
// them open for its whole life. Signals the launcher ignores stay ignored
// in the program, but for a broken pipe, which ends a program as usual.

#include <QString>

namespace tollimark {

// Starts the program file `program` without arguments, with `folder` as its
// working folder; no shell and no search of PATH come between. False when
// it could not be started (no such file, not executable, no such folder).
bool startProgram(const QString &program, const QString &folder);

} // namespace tollimark
