#pragma once

// The suite's icons and its pointing-hand pointer.

#include <QImage>
#include <QList>
#include <QRgb>

namespace makeassets {

struct PaletteIcon
{
    QImage image;         // painted in full colour
    QList<QRgb> palette;  // the 16 colours it is stored in
};

QImage paintHandPointer();         // 32 × 32, fingertip at column 5, row 0
PaletteIcon paintSuiteIcon();      // cube with question marks on blue
PaletteIcon paintMakeTenIcon();    // "10" over four digit tiles
QImage paintQuizIcon();            // open book with a question mark
QImage paintColourLabIcon();       // three overlapping light circles
QImage paintDrillIcon();           // + − × ÷ on a slate
QImage paintServiceTimeIcon();     // clock with a plus sign

} // namespace makeassets
