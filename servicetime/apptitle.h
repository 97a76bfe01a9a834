#pragma once
// The program's name: its application name, the title of its window.

#include <QString>

namespace hobrenzel {

inline const QString kAppTitle = QStringLiteral("Hobrenzel");

} // namespace hobrenzel
