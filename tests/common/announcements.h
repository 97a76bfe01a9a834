#pragma once
// What a screen reader is told while a test runs: the texts said through a
// window's notification and the focus moves, in order.
//
// Qt tells the accessibility bus that a notification is shown (which a
// screen reader speaks) as the widget is shown, and that a control has the
// focus as it gets it. On the offscreen platform Qt has no bus to tell and
// sends no accessibility events at all, so the recorder watches the widget
// events Qt turns into them: a Show of a widget whose accessible role is
// Notification, with its accessible name at that moment, and a FocusIn.

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace a11y {

class AnnouncementRecorder final : public QObject
{
public:
    struct Heard
    {
        QEvent::Type type; // Show (a notification said) or FocusIn
        QPointer<QObject> object;
        QString text; // what the notification said
    };

    AnnouncementRecorder() { qApp->installEventFilter(this); }
    ~AnnouncementRecorder() override { qApp->removeEventFilter(this); }

    void clear() { m_heard.clear(); }

    // The texts said so far, in order.
    QStringList said() const
    {
        QStringList texts;
        for (const Heard &h : m_heard) {
            if (h.type == QEvent::Show)
                texts << h.text;
        }
        return texts;
    }

    // Where in the order of events `object` last got the focus, and where
    // the last text was said; -1 when it did not happen.
    qsizetype lastFocus(const QObject *object) const
    {
        for (qsizetype i = m_heard.size() - 1; i >= 0; --i) {
            if (m_heard[i].type == QEvent::FocusIn && m_heard[i].object == object)
                return i;
        }
        return -1;
    }
    qsizetype lastSaid() const
    {
        for (qsizetype i = m_heard.size() - 1; i >= 0; --i) {
            if (m_heard[i].type == QEvent::Show)
                return i;
        }
        return -1;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::FocusIn) {
            m_heard.append({QEvent::FocusIn, watched, {}});
        } else if (event->type() == QEvent::Show) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                m_heard.append({QEvent::Show, watched, iface->text(QAccessible::Name)});
        }
        return false;
    }

private:
    QList<Heard> m_heard;
};

} // namespace a11y
