#pragma once
// Window support shared by the suite's five programs: twips, mouse-button
// codes, fonts, the graphical buttons and labels every window is built
// from, the pointing-hand pointer, message boxes, the activation event
// that fires when a window becomes active coming from another window of the
// same program, and what makes every window usable by keyboard and by
// screen reader (keys and press actions that act as the mouse does, Escape
// on secondary windows, window roles, names, the focus shown).

#include <QAccessible>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <functional>

class QButtonGroup;
class QScrollBar;

namespace common {

// ---- Units -------------------------------------------------------------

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

// The colour of text on a background the window forces: black, and the
// grey of disabled text where a control is disabled. The desktop's palette
// may be dark, and its light text must not stand on a light forced colour.
inline const QColor kForcedText = QColor(0, 0, 0);
inline const QColor kForcedDisabledText = QColor(128, 128, 128);

// Paints a window's or control's background in one colour; the text on it
// (labels, frame captions, option buttons without a colour of their own)
// is kForcedText.
void setBackColor(QWidget *widget, const QColor &colour);
// Paints the inside of a text box or list (behind its text) in one colour;
// its text is kForcedText until setTextColor() gives another.
void setBaseColor(QWidget *box, const QColor &colour);
// The colour of a text box's or list's text.
void setTextColor(QWidget *box, const QColor &colour);

// A window with a fixed single border: a title bar with only the close box,
// no minimise or maximise box (the window is given a fixed size).
inline constexpr Qt::WindowFlags kFixedSingleBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// For a box whose typed digits must arrive as the plain half-width
// characters the programs read: it takes no input-method composition (which
// would give full-width ones).
void switchInputMethodOff(QWidget *box);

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

// 0xRRGGBB as written in the window tables.
inline QColor rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// ---- Mouse -------------------------------------------------------------

enum MouseButtonCode { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// The code of one released or pressed button: 1 left, 2 right, 4 middle.
int buttonCode(Qt::MouseButton button);
// The sum of the codes of the buttons held down (for pointer moves).
int buttonsCode(Qt::MouseButtons buttons);

// The suite's pointing-hand pointer (hot spot at the fingertip, 5,0).
QCursor pointingHandCursor();

// ---- Fonts -------------------------------------------------------------

// A window font by its Windows face name and size in points. The Japanese
// Gothic faces map to the installed Japanese fonts (the original face where
// it is installed). Sizes become pixels at 96 dots per inch, so text fits
// the twips-based layouts on any screen.
QFont windowFont(const QString &face, double points, bool bold = false, bool italic = false);

// A bold font drawn with a real bold face: the first face of the font's list
// that is installed with a bold style. Where none is, the font unbolded, for
// captions whose glyphs the thickening of a regular face would run together
// (it joins the dot of "！" to its stroke).
QFont trueBoldFont(const QFont &font);

// ---- Texts shown whole -------------------------------------------------
//
// Windows keep their sizes and font sizes, but the installed faces that
// stand in for the original ones are wider. A text a user must read is drawn
// at its window's size when it fits its box, otherwise at the largest smaller
// size of the same face that does.

// Smallest pixel size a text is shrunk to; a text that does not fit even so
// is drawn at this size.
inline constexpr int kSmallestTextPixels = 6;

// Whether `text` fits a box of `box` pixels in `font`. Lines end at line
// breaks, and where `wrapWidth` is given, where a line of that width is
// full (as the control showing the text breaks it; 0: no wrapping). Every
// line's ink and advance, from where the line begins, lie inside the box's
// width with a clear pixel to spare on either side; a single line's ink with
// a clear pixel above and below within the box's height, several lines with
// their full spacing. Empty lines at the end do not count.
bool textFits(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth = 0);

// `font` when `text` fits `box` at its size; otherwise the same font at the
// largest smaller pixel size at which it fits (at least kSmallestTextPixels).
QFont fittingFont(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth = 0);

// Gives a label, a one-line or multi-line text box the font of fittingFont()
// for the text it holds now, measured in the area the control draws text in.
// `designFont` is the size the window's design gives the control. Graphical
// buttons fit their captions by themselves.
void fitFont(QWidget *control, const QFont &designFont);

// ---- Controls ----------------------------------------------------------

// A command button in graphical style: drawn flat in its own background
// colour. Besides clicked() it reports the release of any mouse button that
// was pressed on it, with the button's code, and it keeps mouse presses of
// every button to itself (they never reach the window behind it).
class GraphicalButton final : public QPushButton
{
    Q_OBJECT
public:
    explicit GraphicalButton(const QString &caption, QWidget *parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);

signals:
    void mouseUp(int button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColor;
    Qt::MouseButtons m_pressed;
};

// A label: opaque (its background painted) or transparent, with or without
// a border, reporting the mouse events that the suite's windows handle. An
// opaque label without a text colour of its own has kForcedText.
class Label final : public QLabel
{
    Q_OBJECT
public:
    enum class Border { None, FixedSingle };

    explicit Label(const QString &caption = {}, QWidget *parent = nullptr);

    void setOpaque(const QColor &background);
    void setTransparent();
    void setForeColor(const QColor &colour);
    void setBorder(Border border);

signals:
    void mouseDown(int button, QPoint pos);
    void mouseUp(int button, QPoint pos);
    void mouseMove(int buttons, QPoint pos);
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_foreColorSet = false;
    // The left button's press was the second of a double-click: its release
    // ends the double-click and is no click of its own.
    bool m_releaseEndsDoubleClick = false;
};

// A frame: an etched rectangle with its caption (if any) on its top line,
// and inside it exactly the colour behind it (the window's, unless the frame
// is given a background of its own).
class Frame final : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(const QString &caption = {}, QWidget *parent = nullptr);

    // Where the top line runs: through the middle of the caption.
    int lineY() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// ---- Keyboard and screen reader ----------------------------------------
//
// Graphical buttons and clickable labels act on keys and through the
// accessibility bus exactly as under the mouse: Space, Return and Enter,
// and the screen reader's press action, are a press and release of the left
// button over the control's middle (so every handler of a left click or a
// left release runs, and nothing else); where a control handles the right
// button, the context-menu key, Shift+F10 and the show-menu action are the
// same with the right button. A graphical button always acts so; a label
// only once it is made clickable.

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
// box of its title bar does.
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

// ---- Message boxes -----------------------------------------------------

enum class MessageIcon { None, Stop };

struct MessageRecord
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
};

// A modal message box with one OK button, titled with the program's
// application title.
void messageBox(QWidget *parent, const QString &title, const QString &text,
                MessageIcon icon = MessageIcon::None);

// Tests replace the modal box by a recorder; an empty function restores it.
void setMessageBoxSink(std::function<void(const MessageRecord &)> sink);

// After a save to the settings store failed: tells the user, once per
// program run, that the settings could not be saved to `storeFile` and so
// will not be there at the next start. Later failures say nothing more.
void settingsNotSavedMessage(QWidget *parent, const QString &title, const QString &storeFile);

// ---- Sounds ------------------------------------------------------------

// PlaySoundFile (sound.h), then its description (if any) in a message box
// with the stop icon, titled `title`. True when the handler goes on (the
// sound plays, is missing, or there is no audio output); false when the file
// could not be opened and the handler is to end.
bool playSoundOrReport(QWidget *parent, const QString &title, const QString &file);

// ---- Showing windows ---------------------------------------------------

// Shows a window and makes it the active window.
void showModeless(QWidget *window);
// Shows a window application-modal: the program's other windows take no
// input until it closes. Returns at once.
void showModal(QWidget *window);

// ---- Activation --------------------------------------------------------

// Emits activated() when `window` becomes the active window coming from
// another window of the same program, and when it is first activated; not
// when the user comes back to it from another application.
class ActivationWatcher final : public QObject
{
    Q_OBJECT
public:
    explicit ActivationWatcher(QWidget *window);

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

} // namespace common
