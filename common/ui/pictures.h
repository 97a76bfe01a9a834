#pragma once
// The programs' own pictures and icons (resources such as
// ":/drill/icon.png"), read as the format their names give. Left to find a
// picture's format by itself, Qt first loads every image plugin installed,
// which costs a program's start more than reading the picture does.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace common {

QPixmap suitePicture(const QString &resource);
QIcon suiteIcon(const QString &resource);

} // namespace common
