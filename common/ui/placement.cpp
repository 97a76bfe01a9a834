#include "placement.h"

#include "platform.h"
#include "titlebar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace common {

namespace {

// Moves a window once the window manager has put its frame around it, to
// where `place` puts a frame of that size. The frame is not known before the
// window is on the screen; it is used once: a window the user has moved
// stays where it is.
class FramePlacement final : public QObject
{
public:
    FramePlacement(QWidget *window, std::function<QPoint(const QRect &)> place)
        : QObject(window)
        , m_window(window)
        , m_place(std::move(place))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::UpdateRequest:
            break;
        default:
            return false;
        }
        if (!m_window->isVisible() || m_window->frameGeometry().size() == m_window->size())
            return false;
        m_window->removeEventFilter(this);
        const QRect frame = m_window->frameGeometry();
        const QPoint target = m_place(frame);
        if (target != frame.topLeft())
            m_window->move(target);
        deleteLater();
        return false;
    }

private:
    QWidget *m_window;
    std::function<QPoint(const QRect &)> m_place;
};

bool hasFrame(const QWidget *window)
{
    return !(window->windowFlags() & Qt::FramelessWindowHint);
}

QRect availableAreaAt(const QWidget *window, QPoint point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void fixSize(QWidget *window, QSize size)
{
    if (!isWaylandClient()) {
        window->setFixedSize(size);
        return;
    }
    // A Wayland compositor may maximise, tile or fill the screen with any
    // window, and ends a client whose window then keeps another size; so
    // the design size is only the least size here, and the program's own
    // title bar offers nothing but closing.
    window->setMinimumSize(size);
    window->resize(size);
    if (!(window->windowFlags() & Qt::FramelessWindowHint)) {
        window->setWindowFlag(Qt::FramelessWindowHint);
        TitleBar::attach(window);
    }
}

QPoint centredIn(const QRect &area, const QSize &size)
{
    return QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

QPoint keptInside(const QRect &area, const QRect &frame)
{
    if (area.isEmpty())
        return frame.topLeft();
    // Right and bottom first, so that a window larger than the area ends
    // with its top left corner, and so its title bar, inside it.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

void centreWindow(QWidget *window, const QRect &area)
{
    // Centred in `area` (which may be another window), and within the
    // screen all the same.
    const auto place = [window, area](const QRect &frame) {
        const QPoint centred = centredIn(area, frame.size());
        return keptInside(availableAreaAt(window, area.center()), QRect(centred, frame.size()));
    };
    window->move(place(QRect(QPoint(), window->size())));
    if (hasFrame(window))
        new FramePlacement(window, place);
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        centreWindow(window, screen->availableGeometry());
}

void placeAtDesignPosition(QWidget *window, QPoint position)
{
    const auto place = [window, position](const QRect &frame) {
        return keptInside(availableAreaAt(window, position), frame);
    };
    window->move(place(QRect(position, window->size())));
    if (hasFrame(window))
        new FramePlacement(window, place);
}

void showModeless(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void showModal(QWidget *window)
{
    window->setWindowModality(Qt::ApplicationModal);
    showModeless(window);
}

} // namespace common
