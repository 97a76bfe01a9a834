/*
 * Label turns Qt's mouse events into the suite's signals, with buttons given as the codes from
 * mouse.h, and makes a left press and release inside it a clicked(). A double-click gives one
 * clicked() and one doubleClicked(), because m_releaseEndsDoubleClick is carried from the
 * double-click event to the release that follows it. When the label is clickable, keys and
 * keyboard context-menu requests go through keyboardaccess, and paintEvent draws the focus mark
 * over the label. setOpaque forces the text colour only while m_foreColorSet is false.
 */
#include "label.h"

#include "keyboardaccess.h"
#include "mouse.h"
#include "palette.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace common {

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    // Called from every constructor; the header asks for one call per process.
    installAccessibleFactory();
    setTransparent();
}

void Label::setOpaque(const QColor &background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    // A colour from setForeColor, given before or after, is never overwritten by the forced one.
    if (!m_foreColorSet)
        forceTextColour(pal, QPalette::WindowText);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::setTransparent()
{
    setAutoFillBackground(false);
}

void Label::setForeColor(const QColor &colour)
{
    m_foreColorSet = true;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void Label::setBorder(Border border)
{
    if (border == Border::FixedSingle) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A fresh press clears the flag, so a double-click whose release never arrived cannot swallow
    // the next click.
    if (event->button() == Qt::LeftButton)
        m_releaseEndsDoubleClick = false;
    emit mouseDown(buttonCode(event->button()), event->position().toPoint());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    emit mouseUp(buttonCode(event->button()), pos);
    if (event->button() != Qt::LeftButton)
        return;
    // A double-click is one click and one double-click: the release that
    // ends it is not a second click.
    const bool endsDoubleClick = std::exchange(m_releaseEndsDoubleClick, false);
    // Trace: press, release → clicked(); the second press arrives as a double-click event, which
    // sets the flag; its release finds it set → no clicked(). A release outside the rectangle is
    // never a click.
    if (!endsDoubleClick && rect().contains(pos))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMove(buttonsCode(event->buttons()), event->position().toPoint());
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_releaseEndsDoubleClick = true;
    emit doubleClicked();
}

void Label::keyPressEvent(QKeyEvent *event)
{
    // clickOnKey returns false for keys that are not clicks, so those keys, and every key on a
    // label that is not clickable, go to QLabel.
    if (!isClickable(this) || !clickOnKey(this, event))
        QLabel::keyPressEvent(event);
}

void Label::contextMenuEvent(QContextMenuEvent *event)
{
    // The context-menu key arrives as a key as well, which clicks.
    if (event->reason() == QContextMenuEvent::Keyboard && isClickable(this)
        && keyClicks(this) == KeyClicks::LeftAndRight)
        event->accept();
    else
        QLabel::contextMenuEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Painted after the label's own content so the dotted mark lies on top of it.
    if (showsFocusMark(this))
        paintFocusMark(this);
}

} // namespace common
