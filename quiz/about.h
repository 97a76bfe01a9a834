#pragma once
// What the quiz is called and which version it is: the name on its windows,
// message boxes and desktop entry, and the version its version window shows
// and its greeting and settings store compare.

#include "apptitle.h"

#include <QString>

namespace quendrilo {

// The caption of the windows that tell about the quiz: how to play, and its
// version.
inline const QString kAboutTitle = kAppTitle + QStringLiteral("について");

// The program's icon, for its windows and its desktop entry.
inline const QString kIconResource = QStringLiteral(":/quiz/icon.png");

// The suite's version: its numbers are what the greeting compares.
inline constexpr int kVersionMajor = FENNOWICK_VERSION_MAJOR;
inline constexpr int kVersionMinor = FENNOWICK_VERSION_MINOR;
inline constexpr int kVersionRevision = FENNOWICK_VERSION_REVISION;

// "3.0.7": what the user is shown.
QString versionText();
// The three numbers' digits written one after another and read as a number
// (3.0.7 gives 307); it is what the settings store remembers.
int versionNumber();

} // namespace quendrilo
