#pragma once
// The programs' own pictures and icons (resources such as
// ":/drill/icon.png"), read as the format their names give. Left to find a
// picture's format by itself, Qt first loads every image plugin installed,
// which costs a program's start more than reading the picture does.
//
// Each picture may have larger versions next to it for screens scaled above
// 100 % ("about@2x.jpg", "about@3x.jpg"; icons also "@4x", 256 pixels), made
// by tools/makeassets. Only the one version a picture is drawn from is read.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace common {

// Which version of `resource` to draw at `ratio` device pixels per pixel of
// the picture itself: the smallest one at least that fine (so 1.25, 1.5 and
// 2 take @2x, 3 takes @3x), else the finest there is. At 1 or less always
// the picture itself.
struct PictureSource
{
    QString resource;
    int scale = 1;
};
PictureSource pictureSource(const QString &resource, qreal ratio);

// The highest device pixel ratio of the program's screens.
qreal screenRatio();

// The picture for the program's screens, its device pixel ratio set to the
// version's scale, so it keeps its size in device-independent pixels. Where
// it is shown stretched to `shownSize` (device-independent pixels), a
// version fine enough for that size. At 100 % always the picture itself.
QPixmap suitePicture(const QString &resource, QSize shownSize = QSize());
// A window icon: the picture at 1× and its 2× and 4× versions, which for the
// programs' icons are 128 and 256 pixels (for task bars and switchers). Read
// once per program however many windows carry it.
QIcon suiteIcon(const QString &resource);

} // namespace common
