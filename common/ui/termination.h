#pragma once
// Ending a program from outside: Ctrl+C in the terminal it was started from
// (SIGINT), `kill` (SIGTERM) and the terminal closing (SIGHUP) close its
// windows as the window manager's close button would, so whatever closing
// saves is saved, and then end it.

namespace common {

// Installs the handling for the running application, in force from the
// start of its event loop. Called once, after the application object
// exists; a second signal while the windows close ends the program at once.
void closeWindowsOnTerminationSignals();

} // namespace common
