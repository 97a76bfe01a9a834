#pragma once
// Window layouts are designed in twips (1/1440 inch): 15 twips make a pixel
// at 96 dots per inch, and Qt's device-independent pixels are those. Window-
// free, so that the programs' rules can measure in them too.

#include <QRect>

namespace common {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}

inline QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(px(x), px(y), px(width), px(height));
}

} // namespace common
