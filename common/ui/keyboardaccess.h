#pragma once
// Every window usable by keyboard and by screen reader.
//
// Graphical buttons and clickable labels act on keys and through the
// accessibility bus exactly as under the mouse: Space, Return and Enter,
// and the screen reader's press action, are a press and release of the left
// button over the control's middle (so every handler of a left click or a
// left release runs, and nothing else); where a control handles the right
// button, the context-menu key, Shift+F10 and the show-menu action are the
// same with the right button. A graphical button always acts so; a label
// only once it is made clickable.

#include <QAccessible>
#include <QString>
#include <Qt>

#include <functional>

class QButtonGroup;
class QKeyEvent;
class QScrollBar;
class QWidget;

namespace common {

enum class KeyClicks { Left, LeftAndRight };

// Makes a label (or a graphical button) act as above, reach the focus by
// Tab (a mouse click does not take it), show the focus, and be a button
// named `name` to a screen reader.
void makeClickable(QWidget *control, const QString &name, KeyClicks clicks = KeyClicks::Left);

// A press and release of `button` over the middle of `control`, as the
// mouse gives them.
void clickAsMouse(QWidget *control, Qt::MouseButton button);

// For a control whose double-click opens something (a text box that opens
// a settings window): Return and Enter act as a double-click of the left
// button over its middle.
void doubleClickOnReturn(QWidget *control);

// The role a top-level window reports to screen readers: a main window is a
// frame, a secondary window a dialog.
enum class WindowRole { Frame, Dialog };
void setAccessibleWindowRole(QWidget *window, WindowRole role);

// Escape closes a secondary window as its own close control does: through
// `closeControl` (the handler of its OK button), or without one as the close
// box of its title bar does. An open drop-down list or menu is closed first.
void closeOnEscape(QWidget *window, std::function<void()> closeControl = {});

// Names a text box or list for screen readers, and the scroll bars it shows.
void setAccessibleBox(QWidget *box, const QString &name);

// Draws a dotted rectangle inside a control that has the focus, for the
// controls whose style does not show it.
void showFocus(QWidget *control);

// A scroll bar that takes the focus (shown), is named `name` for screen
// readers and steps by keys as by its arrows and track: Left and Up one
// step down, Right and Down one step up, Page Up and Page Down a large step,
// Home and End to either end.
void makeKeyboardScrollBar(QScrollBar *bar, const QString &name);

// Option buttons of a group take the arrow keys as on the desktop the
// suite was made for: Up and Left select the one before in the group's
// order, Down and Right the one after (a click on it), whatever their
// places on the screen.
void arrowKeysSelect(QButtonGroup *group);

// The role a control reports to screen readers where its class gives none
// (a picture drawn by hand).
void setAccessibleRole(QWidget *control, QAccessible::Role role);

// For a box whose typed digits must arrive as the plain half-width
// characters the programs read: it takes no input-method composition (which
// would give full-width ones).
void switchInputMethodOff(QWidget *box);

// ---- For the suite's own controls (graphical buttons, labels) -----------

// Gives the suite's controls their accessibility interfaces; once per
// process, from the first control made.
void installAccessibleFactory();
// Whether keys and press actions act on `control` as clicks.
bool isClickable(const QWidget *control);
// Which buttons they stand for.
KeyClicks keyClicks(const QWidget *control);
// The mouse button a key stands for on `control`, or Qt::NoButton.
Qt::MouseButton clickKeyButton(const QWidget *control, const QKeyEvent *event);
// Clicks on a key that stands for a click; false for any other key.
bool clickOnKey(QWidget *control, QKeyEvent *event);
// The dotted focus rectangle just inside `control`, painted over it.
void paintFocusMark(QWidget *control);
// Whether `control` shows that it has the focus: only once the keyboard has
// been used in its window (Tab, or a key on a control), as Qt's own styles
// do, so a window used with the mouse shows no dotted marks.
bool showsFocusMark(const QWidget *control);
// Records that the keyboard has been used in `control`'s window.
void noteKeyboardUse(QWidget *control);

} // namespace common
