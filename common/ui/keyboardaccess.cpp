#include "keyboardaccess.h"

#include "graphicalbutton.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace common {

namespace {

// Which mouse buttons a control's keys and press actions stand for.
const char *const kClicksProperty = "fennowickKeyClicks";
// The role a top-level window reports.
const char *const kWindowRoleProperty = "fennowickWindowRole";
// The role of a control whose class gives none.
const char *const kRoleProperty = "fennowickRole";

} // namespace

KeyClicks keyClicks(const QWidget *control)
{
    const QVariant clicks = control->property(kClicksProperty);
    return clicks.isValid() ? KeyClicks(clicks.toInt()) : KeyClicks::Left;
}

bool isClickable(const QWidget *control)
{
    return qobject_cast<const GraphicalButton *>(control) || control->property(kClicksProperty).isValid();
}

Qt::MouseButton clickKeyButton(const QWidget *control, const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mods == Qt::NoModifier ? Qt::LeftButton : Qt::NoButton;
    case Qt::Key_Menu:
        return keyClicks(control) == KeyClicks::LeftAndRight ? Qt::RightButton : Qt::NoButton;
    case Qt::Key_F10:
        return mods == Qt::ShiftModifier && keyClicks(control) == KeyClicks::LeftAndRight ? Qt::RightButton
                                                                                          : Qt::NoButton;
    default:
        return Qt::NoButton;
    }
}

bool clickOnKey(QWidget *control, QKeyEvent *event)
{
    const Qt::MouseButton button = clickKeyButton(control, event);
    if (button == Qt::NoButton)
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        clickAsMouse(control, button);
    return true;
}

bool showsFocusMark(const QWidget *control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {

// Notes every key pressed in a window of the program, whichever control's
// own handling takes the key.
class KeyboardUseWatcher final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            noteKeyboardUse(static_cast<QWidget *>(watched));
        return false;
    }
};

// Installs one `Filter` on the application, the first time it is asked for
// while the application exists.
template<typename Filter>
void installApplicationFilterOnce()
{
    static const bool installed = [] {
        if (qApp)
            qApp->installEventFilter(new Filter(qApp));
        return qApp != nullptr;
    }();
    Q_UNUSED(installed);
}

void watchKeyboardUse()
{
    installApplicationFilterOnce<KeyboardUseWatcher>();
}

} // namespace

void noteKeyboardUse(QWidget *control)
{
    QWidget *window = control->window();
    if (window->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // The focused control shows its mark from now on.
    if (QWidget *focused = window->focusWidget())
        focused->update();
}

void paintFocusMark(QWidget *control)
{
    QPainter p(control);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(control->rect().adjusted(1, 1, -2, -2));
}

namespace {

// A graphical button or clickable label as a screen reader sees it: a
// button with a press action (and a show-menu action where the right button
// acts) that clicks as the mouse does.
class ClickableAccessible final : public QAccessibleWidget
{
public:
    explicit ClickableAccessible(QWidget *control)
        : QAccessibleWidget(control, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString caption;
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                caption = button->text();
            else if (const auto *label = qobject_cast<const QLabel *>(widget()))
                caption = label->text();
            return caption.remove(QLatin1Char('&')).simplified();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
            s.pressed = button->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        if (keyClicks(widget()) == KeyClicks::LeftAndRight)
            names << showMenuAction();
        return names + QAccessibleWidget::actionNames();
    }

    // The action returns at once and the control is clicked on the event
    // loop's next turn, as Qt's own buttons do: a click that opens a modal
    // message box must not keep the screen reader waiting until the box is
    // closed.
    void doAction(const QString &name) override
    {
        Qt::MouseButton button = Qt::NoButton;
        if (name == pressAction())
            button = Qt::LeftButton;
        else if (name == showMenuAction() && keyClicks(widget()) == KeyClicks::LeftAndRight)
            button = Qt::RightButton;
        else if (name != showMenuAction())
            QAccessibleWidget::doAction(name);
        if (button == Qt::NoButton || !widget()->isEnabled())
            return;
        QWidget *control = widget();
        QTimer::singleShot(0, control, [control, button] {
            if (control->isEnabled())
                clickAsMouse(control, button);
        });
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        if (name == showMenuAction())
            return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

QAccessibleInterface *suiteAccessible(const QString &className, QObject *object)
{
    // Only for the object's own class: the factory is asked again for each
    // base class, which must not give a second interface.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (isClickable(widget))
        return new ClickableAccessible(widget);
    const QVariant role = widget->property(kWindowRoleProperty);
    if (role.isValid() && widget->isWindow())
        return new QAccessibleWidget(widget, WindowRole(role.toInt()) == WindowRole::Dialog ? QAccessible::Dialog
                                                                                             : QAccessible::Window);
    const QVariant controlRole = widget->property(kRoleProperty);
    if (controlRole.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(controlRole.toInt()));
    return nullptr;
}

// An interface made for a control before it was given its role here (a
// screen reader asks as soon as a name or state is set) is dropped, so the
// next question makes the right one.
void renewAccessible(QWidget *control)
{
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// Draws the focus of a control whose style shows none, after the control
// has painted itself.
class FocusPainter final : public QObject
{
public:
    explicit FocusPainter(QWidget *control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || m_painting)
            return false;
        m_painting = true;
        QCoreApplication::sendEvent(control, event);
        m_painting = false;
        if (showsFocusMark(control))
            paintFocusMark(control);
        return true;
    }

private:
    bool m_painting = false;
};

// Turns Return and Enter on a control into a double-click on it.
class ReturnAsDoubleClick final : public QObject
{
public:
    explicit ReturnAsDoubleClick(QWidget *control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat()) {
            auto *control = static_cast<QWidget *>(watched);
            const QPointer<QWidget> target(control);
            // As the window system gives a double-click: a click, then the
            // second press as the double-click and its release.
            clickAsMouse(control, Qt::LeftButton);
            if (target) {
                const QPointF local = QRectF(control->rect()).center();
                const QPointF global = control->mapToGlobal(local);
                QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QCoreApplication::sendEvent(control, &twice);
            }
            if (target) {
                const QPointF local = QRectF(control->rect()).center();
                QMouseEvent release(QEvent::MouseButtonRelease, local, control->mapToGlobal(local), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(control, &release);
            }
        }
        return true;
    }
};

} // namespace

void installAccessibleFactory()
{
    // Every control that shows a focus mark comes through here.
    watchKeyboardUse();
    static const bool installed = [] {
        QAccessible::installFactory(suiteAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void doubleClickOnReturn(QWidget *control)
{
    new ReturnAsDoubleClick(control);
}

void clickAsMouse(QWidget *control, Qt::MouseButton button)
{
    const QPointer<QWidget> target(control);
    const QPointF local = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    // What the press did (a menu, a closed window) may have taken the control.
    if (!target)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

void makeClickable(QWidget *control, const QString &name, KeyClicks clicks)
{
    installAccessibleFactory();
    control->setProperty(kClicksProperty, int(clicks));
    if (qobject_cast<QLabel *>(control)) {
        // A label that takes the focus lays its text out in a text document
        // as soon as it is polished, which would set up the fonts before the
        // window first appears. It takes the focus from the event loop's
        // first turn on, before anything can ask for it.
        QTimer::singleShot(0, control, [control] { control->setFocusPolicy(Qt::TabFocus); });
    } else if (!qobject_cast<QAbstractButton *>(control)) {
        control->setFocusPolicy(Qt::TabFocus);
    }
    renewAccessible(control);
    control->setAccessibleName(name);
}

void setAccessibleWindowRole(QWidget *window, WindowRole role)
{
    installAccessibleFactory();
    window->setProperty(kWindowRoleProperty, int(role));
    renewAccessible(window);
}

namespace {

// An Escape pressed in an open drop-down list or menu belongs to it: it
// closes the list, and the window's Escape is not tried. (Without this the
// list closes as the key is offered to it, and the window's Escape, tried
// next, finds no list open and closes the window too.)
class PopupKeepsEscape final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || static_cast<QWidget *>(watched)->window()->windowType() != Qt::Popup)
            return false;
        key->accept();
        return true;
    }
};

} // namespace

void closeOnEscape(QWidget *window, std::function<void()> closeControl)
{
    installApplicationFilterOnce<PopupKeepsEscape>();
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window, closeControl = std::move(closeControl)] {
        if (closeControl)
            closeControl();
        else
            window->close();
    });
}

void setAccessibleBox(QWidget *box, const QString &name)
{
    box->setAccessibleName(name);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box)) {
        area->verticalScrollBar()->setAccessibleName(name + QStringLiteral("の縦スクロールバー"));
        area->horizontalScrollBar()->setAccessibleName(name + QStringLiteral("の横スクロールバー"));
    }
}

void showFocus(QWidget *control)
{
    watchKeyboardUse();
    new FocusPainter(control);
}

namespace {

// The keys of a scroll bar as the arrows and the track act.
class ScrollKeys final : public QObject
{
public:
    explicit ScrollKeys(QScrollBar *bar)
        : QObject(bar)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            action = QAbstractSlider::SliderToMaximum;
            break;
        default:
            return false;
        }
        static_cast<QScrollBar *>(watched)->triggerAction(action);
        return true;
    }
};

} // namespace

void makeKeyboardScrollBar(QScrollBar *bar, const QString &name)
{
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setAccessibleName(name);
    showFocus(bar);
    new ScrollKeys(bar);
}

void setAccessibleRole(QWidget *control, QAccessible::Role role)
{
    installAccessibleFactory();
    control->setProperty(kRoleProperty, int(role));
    renewAccessible(control);
}

namespace {

// The arrow keys of one option button of a group.
class GroupArrows final : public QObject
{
public:
    explicit GroupArrows(QButtonGroup *group)
        : QObject(group)
        , m_group(group)
    {
        for (QAbstractButton *button : group->buttons())
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        int step = 0;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            return false;
        }
        const QList<QAbstractButton *> buttons = m_group->buttons();
        const int count = int(buttons.size());
        int i = int(buttons.indexOf(static_cast<QAbstractButton *>(watched)));
        // The next enabled one, round the group.
        for (int tries = 0; tries < count; ++tries) {
            i = (i + step + count) % count;
            QAbstractButton *next = buttons.at(i);
            if (next->isEnabled() && next->isVisible()) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
                break;
            }
        }
        return true;
    }

private:
    QButtonGroup *m_group;
};

} // namespace

void arrowKeysSelect(QButtonGroup *group)
{
    new GroupArrows(group);
}

void switchInputMethodOff(QWidget *box)
{
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

} // namespace common
