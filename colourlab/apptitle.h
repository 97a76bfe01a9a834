#pragma once
// The colour lab's name, which is also the title of its mixer window and of
// its message boxes.

#include <QString>

namespace veskalind {

inline const QString kAppTitle = QStringLiteral("Veskalind");

} // namespace veskalind
