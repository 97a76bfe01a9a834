#pragma once
// The activation event the drill's windows re-read their settings on: a
// window becomes active coming from another window of the same program.

#include <QObject>

class QWidget;

namespace common {

// Emits activated() when `window` becomes the active window coming from
// another window of the same program, and when it is first activated; not
// when the user comes back to it from another application.
class ActivationWatcher final : public QObject
{
    Q_OBJECT
public:
    explicit ActivationWatcher(QWidget *window);

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

} // namespace common
