#include "announcement.h"

#include "keyboardaccess.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace common {

namespace {

const auto kAnnouncerName = QStringLiteral("fennowickAnnouncer");

// The window's notification: hidden between texts, shown with each one (a
// screen reader speaks a notification as it is shown, not as its text
// changes). It hides with its window, so that the window's next showing
// does not say the last text again.
class Announcer final : public QWidget
{
public:
    explicit Announcer(QWidget *window)
        : QWidget(window)
        , m_window(window)
    {
        setObjectName(kAnnouncerName);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        setAccessibleRole(this, QAccessible::Notification);
        hide();
        m_delivery.setSingleShot(true);
        m_delivery.setInterval(0);
        QObject::connect(&m_delivery, &QTimer::timeout, this, [this] { deliver(); });
        window->installEventFilter(this);
    }

    void say(const QString &text)
    {
        m_pending = text;
        if (m_window->isVisible())
            m_delivery.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Hide)
                hide();
            // A text given before the window showed waits until the screen
            // reader has presented the window and its focus.
            else if (event->type() == QEvent::WindowActivate && !m_pending.isEmpty())
                m_delivery.start();
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void deliver()
    {
        if (m_pending.isEmpty() || !m_window->isVisible())
            return;
        hide();
        setAccessibleName(std::exchange(m_pending, QString()));
        show();
    }

    QWidget *m_window;
    QString m_pending;
    QTimer m_delivery;
};

} // namespace

void announce(QWidget *control, const QString &text)
{
    const QString spoken = text.simplified();
    if (spoken.isEmpty())
        return;
    QWidget *window = control->window();
    auto *announcer = dynamic_cast<Announcer *>(window->findChild<QWidget *>(kAnnouncerName, Qt::FindDirectChildrenOnly));
    if (!announcer)
        announcer = new Announcer(window);
    announcer->say(spoken);
}

} // namespace common
