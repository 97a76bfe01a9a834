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
PaletteIcon paintMakeTenIcon(int scale = 1); // "10" over four digit tiles, 64 × 64 times scale
QImage paintQuizIcon();            // open book with a question mark
QImage paintColourLabIcon();       // three overlapping light circles
QImage paintDrillIcon();           // + − × ÷ on a slate
QImage paintServiceTimeIcon();     // clock with a plus sign

// The programs' icons for the desktop's icon theme, at any size in pixels:
// the same designs as the window icons above.
enum class ProgramIcon { Suite, ColourLab, Quiz, Drill, ServiceTime };
inline constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QImage paintProgramIcon(ProgramIcon icon, int size);

// One row per program: its icons at their own sizes on a light and on a dark
// ground, then the small ones enlarged pixel for pixel.
QImage contactSheet(const QList<QList<QImage>> &rows);

} // namespace makeassets
