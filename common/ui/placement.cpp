#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace common {

namespace {

// Moves a centred window by half its frame once the window manager has put
// the frame around it.
class FrameCentring final : public QObject
{
public:
    FrameCentring(QWidget *window, const QRect &area)
        : QObject(window)
        , m_window(window)
        , m_area(area)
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
        // The frame is known: centre it, once.
        m_window->removeEventFilter(this);
        m_window->move(centredIn(m_area, m_window->frameGeometry().size()));
        deleteLater();
        return false;
    }

private:
    QWidget *m_window;
    QRect m_area;
};

} // namespace

QPoint centredIn(const QRect &area, const QSize &size)
{
    return QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void centreWindow(QWidget *window, const QRect &area)
{
    window->move(centredIn(area, window->size()));
    if (!(window->windowFlags() & Qt::FramelessWindowHint))
        new FrameCentring(window, area);
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        centreWindow(window, screen->availableGeometry());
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
