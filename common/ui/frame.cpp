#include "frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace common {

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

int Frame::lineY() const
{
    return title().isEmpty() ? 0 : QFontMetrics(font()).height() / 2;
}

void Frame::paintEvent(QPaintEvent *)
{
    // Drawn by hand: the desktop style shades a group box's inside and puts
    // its caption above the line.
    QPainter p(this);
    const QRect box = rect().adjusted(0, lineY(), -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawLine(box.left() + 1, box.top() + 1, box.right() - 2, box.top() + 1);
    p.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 2);
    p.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
    p.drawLine(box.right(), box.top(), box.right(), box.bottom());

    const QString caption = title();
    if (caption.isEmpty())
        return;
    // The caption sits on the line, on the colour behind the frame.
    constexpr int kCaptionLeft = 6;
    constexpr int kCaptionPadding = 2;
    const QFontMetrics metrics(font());
    const QRect text(kCaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * kCaptionPadding, metrics.height());
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

} // namespace common
