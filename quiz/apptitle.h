#pragma once
// The quiz's name: its application name, the title of its main window and
// of every message box it shows.

#include <QString>

namespace quendrilo {

inline const QString kAppTitle = QStringLiteral("Quendrilo");

} // namespace quendrilo
