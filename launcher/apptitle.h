#pragma once
// The launcher's names.

#include <QString>

namespace tollimark {

// The program's name: its application name, window class and desktop entry.
inline const QString kProgramName = QStringLiteral("Tollimark");

// The title of every message box the launcher shows.
inline const QString kAppTitle = QStringLiteral("Tollimark211");

} // namespace tollimark
