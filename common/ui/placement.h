#pragma once
// Where windows appear and how they are shown: the fixed single border,
// centring on the screen (frame included), modeless and modal showing.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

namespace common {

// A window with a fixed single border: a title bar with only the close box,
// no minimise or maximise box (the window is given a fixed size).
inline constexpr Qt::WindowFlags kFixedSingleBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The top-left corner that centres `size` in `area`.
QPoint centredIn(const QRect &area, const QSize &size);

// Places a window, frame included, in the middle of `area` (screen
// coordinates). The frame the window manager puts around a window is not
// known before the window is on the screen, so the window is centred by its
// inner area at once and moved by half the frame once the frame is known
// (only then, and only once: a window the user has moved stays where it is).
void centreWindow(QWidget *window, const QRect &area);
// centreWindow() on the available area of the window's screen.
void centreOnScreen(QWidget *window);

// Shows a window and makes it the active window.
void showModeless(QWidget *window);
// Shows a window application-modal: the program's other windows take no
// input until it closes. Returns at once.
void showModal(QWidget *window);

} // namespace common
