#pragma once
// Helpers for the colour lab's window tests: colours read back from grabbed
// windows, and pointer moves with buttons held (QTest moves none).

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include <cmath>

namespace testgui {

// The colour shown at a point of a widget, in its logical coordinates.
inline QColor shownColour(QWidget *widget, QPoint pos)
{
    const QImage shot = widget->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QPoint device(int(std::floor((pos.x() + 0.5) * dpr)), int(std::floor((pos.y() + 0.5) * dpr)));
    return shot.pixelColor(device);
}

// True when each channel is within `tolerance` of the other colour's.
inline bool nearColour(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// True when some pixel of the grabbed widget has exactly this colour (text
// drawn in it, for instance).
inline bool showsColour(QWidget *widget, const QColor &colour)
{
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if ((line[x] | 0xFF000000u) == wanted)
                return true;
        }
    }
    return false;
}

// Moves the pointer over a widget through the window system, as a real
// pointer does (with the screen's scaling applied both ways). It comes from
// another spot first, since a move to where the pointer already is reports
// nothing.
inline void moveTo(QWidget *widget, QPoint pos)
{
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
}

inline void pointAt(QWidget *widget, QPoint pos)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), pos);
    const QPoint elsewhere = inWindow == QPoint(1, 1) ? QPoint(2, 2) : QPoint(1, 1);
    QTest::mouseMove(window, elsewhere);
    QTest::mouseMove(window, inWindow);
}

// A pointer move with buttons held, sent to the widget (QTest moves none).
inline void moveWithButtons(QWidget *widget, QPointF pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace testgui
