#pragma once
// Where windows appear and how they are shown: the fixed single border and
// fixed sizes, centring on the screen and design positions (frame included,
// kept inside the screen's available area), modeless and modal showing.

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

// Gives a window whose design has a fixed size that size (the client area).
// Where a window's title bar is drawn by the program itself (Wayland), the
// window draws its own, with only the close box, and takes whatever size the
// compositor asks for when it maximises, tiles or fills the screen, the
// design keeping its place at the top left; on other platforms the window
// manager is told the size is fixed.
void fixSize(QWidget *window, QSize size);

// The top-left corner that centres `size` in `area`.
QPoint centredIn(const QRect &area, const QSize &size);
// The top-left corner of `frame` moved only as far as needed to lie inside
// `area`; a frame larger than the area keeps its top left corner, with the
// title bar, inside it.
QPoint keptInside(const QRect &area, const QRect &frame);

// Places a window, frame included, in the middle of `area` (screen
// coordinates), yet inside the available area of the screen. The frame the
// window manager puts around a window is not known before the window is on
// the screen, so the window is centred by its inner area at once and moved
// by half the frame once the frame is known (only then, and only once: a
// window the user has moved stays where it is).
void centreWindow(QWidget *window, const QRect &area);
// centreWindow() on the available area of the window's screen.
void centreOnScreen(QWidget *window);
// Places a window's frame at the position its design gives, moved only as
// far as needed for the whole window to lie inside the available area of
// the screen (which it does at 100 % on any common screen: then it stays
// exactly there); like centreWindow(), once more when the frame is known.
void placeAtDesignPosition(QWidget *window, QPoint position);

// Shows a window and makes it the active window.
void showModeless(QWidget *window);
// Shows a window application-modal: the program's other windows take no
// input until it closes. Returns at once.
void showModal(QWidget *window);

} // namespace common
