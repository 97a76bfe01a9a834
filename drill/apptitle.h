#pragma once
// The program's name: its application name, the title of its drill window
// and of every message box it shows.

#include <QString>

namespace brenquist {

inline const QString kAppTitle = QStringLiteral("Brenquist");

} // namespace brenquist
