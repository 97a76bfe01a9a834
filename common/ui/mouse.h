#pragma once
// The mouse as the windows' handlers see it: a released or pressed button
// as a code (1 left, 2 right, 4 middle), and the suite's pointing hand.

#include <QCursor>
#include <Qt>

namespace common {

enum MouseButtonCode { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// The code of one released or pressed button.
int buttonCode(Qt::MouseButton button);
// The sum of the codes of the buttons held down (for pointer moves).
int buttonsCode(Qt::MouseButtons buttons);

// The suite's pointing-hand pointer (hot spot at the fingertip, 5,0).
QCursor pointingHandCursor();

} // namespace common
