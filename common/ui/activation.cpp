#include "activation.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace common {

namespace {

// The program's windows that took part in activation, newest last. Message
// boxes, menus and tooltips do not count: returning from a message box is
// not a change of window.
struct ActivationTracker final : QObject
{
    QPointer<QWidget> current;
    bool lastWasChange = false; // the latest activation came from another window

    static ActivationTracker &instance()
    {
        static ActivationTracker *tracker = [] {
            auto *t = new ActivationTracker;
            t->setParent(qApp);
            qApp->installEventFilter(t);
            return t;
        }();
        return *tracker;
    }

    static bool counts(QWidget *w)
    {
        if (!w || !w->isWindow() || qobject_cast<QMessageBox *>(w))
            return false;
        const Qt::WindowType type = w->windowType();
        return type != Qt::Popup && type != Qt::ToolTip;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (counts(w)) {
                lastWasChange = w != current;
                current = w;
            }
        }
        return false;
    }
};

} // namespace

ActivationWatcher::ActivationWatcher(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    ActivationTracker::instance();
    window->installEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // Application-wide event filters run first, so the tracker has already
    // recorded whether this activation came from another window.
    if (watched == m_window && event->type() == QEvent::WindowActivate) {
        const ActivationTracker &tracker = ActivationTracker::instance();
        if (tracker.current == m_window && tracker.lastWasChange)
            emit activated();
    }
    return false;
}

} // namespace common
