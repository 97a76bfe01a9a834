#pragma once
// Window layouts are designed in twips (1/1440 inch): 15 twips make a pixel
// at 96 dots per inch, and Qt's device-independent pixels are those.

#include <QRect>

class QWidget;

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

// Places a control at a position and size given in twips.
void placeTwips(QWidget *widget, int x, int y, int width, int height);
// Gives a window a client area of the size given in twips.
void resizeTwips(QWidget *window, int width, int height);

} // namespace common
