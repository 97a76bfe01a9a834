/*
 * Maps Qt's mouse buttons to the suite's 1/2/4 codes, and builds the hand pointer from the suite's
 * picture.
 */
#include "mouse.h"

#include "pictures.h"

#include <QPixmap>

namespace common {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return NoButton;
    }
}

int buttonsCode(Qt::MouseButtons buttons)
{
    // Example: left and middle held gives 1 | 4 = 5; other buttons add nothing.
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0)
        | (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

QCursor pointingHandCursor()
{
    static const QPixmap hand = suitePicture(QStringLiteral(":/common/hand.png"));
    // An unreadable picture falls back to Qt's own pointing hand.
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 5, 0);
}

} // namespace common
