// A test-only Qt plugin (generic plugin "fennowickprobe") that the Wayland
// check (tools/wayland-check.sh) loads into an unchanged program through
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS. Inside the program's event loop
// it asks for what a compositor or a title bar may ask for, through Qt's own
// means, and writes what it sees to $FENNOWICK_PROBE_REPORT:
//
//   1. waits for the program's first window;
//   2. where $FENNOWICK_PROBE_OPEN names a control (its accessible name),
//      presses Return on it, as a user opens a second window by keys;
//   3. writes "shown" and waits for the file $FENNOWICK_PROBE_GO (the check
//      takes its screenshot meanwhile);
//   4. for each window: maximise, fill the screen, restore; each time the
//      window must keep at least its design size and all of its controls
//      where they were;
//   5. writes "done" and ends the program (exit code 0).
//
// A window ended by the compositor ends the whole program, so a report
// without "done" is a failure.

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QPointer>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QString g_reportPath;

void report(const QString &line)
{
    QFile file(g_reportPath);
    if (file.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&file) << line << '\n';
}

// Runs the event loop until `done` holds or `ms` have passed.
template<typename Condition>
bool waitFor(Condition done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()
            && !(w->windowFlags() & Qt::Popup) && w->windowType() != Qt::ToolTip)
            windows << w;
    }
    return windows;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
}

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

struct Control
{
    QPointer<QWidget> widget;
    QRect geometry;
};

QList<Control> controlsOf(QWidget *window)
{
    QList<Control> controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        // The title bar the program draws itself spans the window as it is.
        bool inTitleBar = false;
        for (const QWidget *w = child; w && w != window; w = w->parentWidget())
            inTitleBar |= w->inherits("common::TitleBar");
        if (!inTitleBar && !child->isWindow() && child->isVisible())
            controls.append({child, QRect(child->mapTo(window, QPoint()), child->size())});
    }
    return controls;
}

// The controls all there, visible and in their places.
bool controlsKept(QWidget *window, const QList<Control> &controls)
{
    for (const Control &c : controls) {
        if (!c.widget || !c.widget->isVisible()
            || QRect(c.widget->mapTo(window, QPoint()), c.widget->size()) != c.geometry)
            return false;
    }
    return true;
}

bool tryState(QWidget *window, const QList<Control> &controls, QSize design, const QString &name,
              Qt::WindowState state)
{
    if (state == Qt::WindowMaximized)
        window->showMaximized();
    else if (state == Qt::WindowFullScreen)
        window->showFullScreen();
    else
        window->showNormal();
    const bool reached = waitFor(
        [&] {
            const Qt::WindowStates s = window->windowState();
            return state == Qt::WindowNoState ? !(s & (Qt::WindowMaximized | Qt::WindowFullScreen))
                                              : bool(s & state);
        },
        3000);
    // Let the compositor's answer be drawn and committed.
    waitFor([] { return false; }, 300);
    const QSize size = window->size();
    const bool big = size.width() >= design.width() && size.height() >= design.height();
    const bool kept = controlsKept(window, controls);
    report(QStringLiteral("  %1: %2 %3, controls %4").arg(name, reached ? QStringLiteral("granted") : QStringLiteral("refused"),
                                                          sizeText(size), kept ? QStringLiteral("kept") : QStringLiteral("LOST")));
    return big && kept && window->isVisible();
}

void probe()
{
    if (!waitFor([] { return !shownWindows().isEmpty(); }, 15000)) {
        report(QStringLiteral("FAIL no window"));
        QCoreApplication::exit(1);
        return;
    }
    waitFor([] { return false; }, 500);
    const QString open = qEnvironmentVariable("FENNOWICK_PROBE_OPEN");
    if (!open.isEmpty()) {
        QWidget *control = nullptr;
        for (QWidget *w : QApplication::allWidgets()) {
            if (w->accessibleName() == open && w->isVisible())
                control = w;
        }
        if (!control) {
            report(QStringLiteral("FAIL no control named %1").arg(open));
            QCoreApplication::exit(1);
            return;
        }
        const qsizetype before = shownWindows().size();
        control->setFocus(Qt::TabFocusReason);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(control, &press);
        QCoreApplication::sendEvent(control, &release);
        if (!waitFor([before] { return shownWindows().size() > before; }, 5000)) {
            report(QStringLiteral("FAIL %1 opened no window").arg(open));
            QCoreApplication::exit(1);
            return;
        }
        waitFor([] { return false; }, 500);
    }
    const QList<QWidget *> windows = shownWindows();
    for (QWidget *w : windows)
        report(QStringLiteral("shown %1 %2").arg(describe(w), sizeText(w->size())));
    report(QStringLiteral("shown"));
    const QString go = qEnvironmentVariable("FENNOWICK_PROBE_GO");
    if (!go.isEmpty())
        waitFor([&go] { return QFile::exists(go); }, 20000);

    bool ok = true;
    for (QWidget *w : windows) {
        const QSize design = w->size();
        const QList<Control> controls = controlsOf(w);
        report(QStringLiteral("window %1 %2, %3 controls").arg(describe(w), sizeText(design)).arg(controls.size()));
        ok &= tryState(w, controls, design, QStringLiteral("maximise"), Qt::WindowMaximized);
        ok &= tryState(w, controls, design, QStringLiteral("restore"), Qt::WindowNoState);
        ok &= tryState(w, controls, design, QStringLiteral("fill the screen"), Qt::WindowFullScreen);
        ok &= tryState(w, controls, design, QStringLiteral("restore"), Qt::WindowNoState);
        const bool back = w->size() == design;
        report(QStringLiteral("  back to the design size: %1").arg(back ? QStringLiteral("yes") : QStringLiteral("NO")));
        ok &= back;
    }
    report(ok ? QStringLiteral("done") : QStringLiteral("FAIL"));
    QCoreApplication::exit(ok ? 0 : 1);
}

} // namespace

class ProbePlugin final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String("fennowickprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        g_reportPath = qEnvironmentVariable("FENNOWICK_PROBE_REPORT");
        auto *owner = new QObject;
        // Runs once the program's event loop has started.
        QTimer::singleShot(0, owner, probe);
        return owner;
    }
};

#include "probe.moc"
