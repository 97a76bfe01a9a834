#include "choicecircle.h"

#include <QPainter>

namespace quendrilo {

ChoiceCircle::ChoiceCircle(QWidget *parent)
    : QWidget(parent)
{
    // A pointer over the circle is over a control without mouse handling,
    // not over the window's background.
    setAttribute(Qt::WA_NoMousePropagation);
}

void ChoiceCircle::setBackColor(const QColor &colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

void ChoiceCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_backColor);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace quendrilo
