#pragma once
// Names and numbers the launcher's start-up and windows share.

#include <QString>

namespace tollimark {

// The program's name: its application name, window class and desktop entry.
inline const QString kProgramName = QStringLiteral("Tollimark");

// The title of every message box the launcher shows.
inline const QString kAppTitle = QStringLiteral("Tollimark211");

// The launcher's version: the suite's, from the build.
struct Version
{
    int major;
    int minor;
    int revision;
};
Version launcherVersion();

} // namespace tollimark
