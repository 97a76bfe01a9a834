#include "picturebox.h"

#include "picture.h"

#include "common/ui/keyboardaccess.h"
#include "common/ui/mouse.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace veskalind {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawn by hand, so it names itself for screen readers.
    setAccessibleName(QStringLiteral("画像"));
    setAccessibleDescription(QStringLiteral("ポインターの下の色がミキサーに移ります。矢印キーでも点を動かせます"));
    setFocusPolicy(Qt::TabFocus);
    common::setAccessibleRole(this, QAccessible::Graphic);
}

void PictureBox::setPicture(const QImage &picture, int scale)
{
    m_picture = picture;
    m_picture.setDevicePixelRatio(scale);
    // Larger than the window it is simply cut off; there is no scrolling.
    resize(m_picture.deviceIndependentSize().toSize());
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), kPictureBackColour);
    // A start picture finer than the screen is drawn smoothly (1.25, 1.5).
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), m_picture);
    if (hasFocus() && m_keyPoint.x() >= 0) {
        // The point the keys move: a cross in black and white, seen on any colour.
        constexpr int kArm = 6;
        const QPoint c = m_keyPoint;
        painter.setPen(Qt::black);
        painter.drawLine(c + QPoint(-kArm, 1), c + QPoint(kArm, 1));
        painter.drawLine(c + QPoint(1, -kArm), c + QPoint(1, kArm));
        painter.setPen(Qt::white);
        painter.drawLine(c + QPoint(-kArm, 0), c + QPoint(-2, 0));
        painter.drawLine(c + QPoint(2, 0), c + QPoint(kArm, 0));
        painter.drawLine(c + QPoint(0, -kArm), c + QPoint(0, -2));
        painter.drawLine(c + QPoint(0, 2), c + QPoint(0, kArm));
    }
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    // The marked point starts in the middle of the part the window shows.
    if (m_keyPoint.x() < 0 || !rect().contains(m_keyPoint))
        m_keyPoint = visibleRegion().boundingRect().center();
    update();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = QPoint(-step, 0);
        break;
    case Qt::Key_Right:
        move = QPoint(step, 0);
        break;
    case Qt::Key_Up:
        move = QPoint(0, -step);
        break;
    case Qt::Key_Down:
        move = QPoint(0, step);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const QRect shown = visibleRegion().boundingRect();
    if (shown.isEmpty())
        return;
    const QPoint p = m_keyPoint + move;
    m_keyPoint = QPoint(qBound(shown.left(), p.x(), shown.right()), qBound(shown.top(), p.y(), shown.bottom()));
    update();
    // The middle of the pixel, as a pointer resting on it.
    emit pointerMoved(common::NoButton, QPointF(m_keyPoint) + QPointF(0.5, 0.5));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointerMoved(common::buttonsCode(event->buttons()), event->position());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace veskalind
