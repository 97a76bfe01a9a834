#include "graphicalbutton.h"

#include "keyboardaccess.h"
#include "mouse.h"
#include "textfit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace common {

namespace {

// How far inside a graphical button's face its caption's lines break.
constexpr int kCaptionInset = 2;

} // namespace

GraphicalButton::GraphicalButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    installAccessibleFactory();
    setBackColor(palette().color(QPalette::Button));
}

void GraphicalButton::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnKey(this, event))
        QPushButton::keyPressEvent(event);
}

void GraphicalButton::keyReleaseEvent(QKeyEvent *event)
{
    // The press of the key has clicked already.
    if (clickKeyButton(this, event) != Qt::NoButton)
        event->accept();
    else
        QPushButton::keyReleaseEvent(event);
}

void GraphicalButton::contextMenuEvent(QContextMenuEvent *event)
{
    // The context-menu key arrives as a key as well, which clicks.
    if (event->reason() == QContextMenuEvent::Keyboard && keyClicks(this) == KeyClicks::LeftAndRight)
        event->accept();
    else
        QPushButton::contextMenuEvent(event);
}

void GraphicalButton::setBackColor(const QColor &colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    // A flat face in the button's own colour with a raised edge, sunken while
    // pressed, so the colour shows exactly whatever the desktop style is.
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_backColor);
    const bool sunken = isDown();
    const QColor light = sunken ? QColor(105, 105, 105) : QColor(Qt::white);
    const QColor dark = sunken ? QColor(Qt::white) : QColor(105, 105, 105);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(m_backColor.darker(130));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    const QRect face = r.adjusted(2, 2, -2, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    // Captions break into lines a little inside the face, so that the ink
    // standing out of a full line stays off the edge.
    const QRect lines = face.adjusted(kCaptionInset, 0, -kCaptionInset, 0);
    if (!icon().isNull()) {
        const QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, pm.size() / pm.devicePixelRatio(), face), pm);
    }
    p.setFont(fittingFont(font(), text(), face.size(), lines.width()));
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    p.drawText(lines, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    if (showsFocusMark(this)) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void GraphicalButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed |= event->button();
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    event->accept();
}

void GraphicalButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed & event->button();
    m_pressed &= ~event->button();
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
    if (wasPressed)
        emit mouseUp(buttonCode(event->button()), event->position().toPoint());
}

} // namespace common
