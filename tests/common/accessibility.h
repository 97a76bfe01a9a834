#pragma once
// A window as a screen reader meets it: its accessibility tree walked from
// the window down, with what a user of the bus would miss in it.

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace a11y {

// Roles a user acts on.
inline bool interactiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

inline bool hasAction(QAccessibleInterface *iface, const QString &action)
{
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions && actions->actionNames().contains(action);
}

// Whether a control offers the press action.
inline bool hasPress(QWidget *control)
{
    return hasAction(QAccessible::queryAccessibleInterface(control), QAccessibleActionInterface::pressAction());
}

inline QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
             object ? object->objectName() : QString())
        .arg(int(iface->role()));
}

inline void walk(QAccessibleInterface *iface, QStringList &problems)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        const bool interactive = interactiveRole(child->role()) || child->state().focusable
            || hasAction(child, QAccessibleActionInterface::pressAction());
        if (interactive) {
            if (child->role() == QAccessible::NoRole || child->role() == QAccessible::Client)
                problems << describe(child) + QStringLiteral(": no role");
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                problems << describe(child) + QStringLiteral(": no name");
            if (child->role() == QAccessible::Button
                && !hasAction(child, QAccessibleActionInterface::pressAction()))
                problems << describe(child) + QStringLiteral(": a button without the press action");
        }
        walk(child, problems);
    }
}

// What a screen reader user would miss in `window`: a window that is not a
// named frame or dialog; an interactive control without a role or a name;
// a button without the press action. Empty when nothing is missing.
inline QStringList problems(QWidget *window)
{
    QStringList found;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return {QStringLiteral("no accessibility interface")};
    if (iface->role() != QAccessible::Window && iface->role() != QAccessible::Dialog)
        found << QStringLiteral("window role %1").arg(int(iface->role()));
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        found << QStringLiteral("window without a name");
    walk(iface, found);
    return found;
}

// problems(), and besides: the window's role is not `role`, or one of
// `clickable` (the controls where a click acts) has no press action.
inline QStringList problems(QWidget *window, QAccessible::Role role, const QList<QWidget *> &clickable)
{
    QStringList found = problems(window);
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window); iface && iface->role() != role)
        found << QStringLiteral("window role %1, not %2").arg(int(iface->role())).arg(int(role));
    for (QWidget *control : clickable) {
        if (!hasPress(control))
            found << describe(QAccessible::queryAccessibleInterface(control)) + QStringLiteral(": no press action");
    }
    return found;
}

// The steps every window's accessibility test takes: wait until `window` is
// on the screen, then problems(window, role, clickable). A window that is
// missing or never shows is a problem of its own.
inline QStringList problemsOnceShown(QWidget *window, QAccessible::Role role, const QList<QWidget *> &clickable)
{
    if (!window)
        return {QStringLiteral("the window did not open")};
    if (!QTest::qWaitForWindowExposed(window))
        return {QStringLiteral("the window never showed")};
    return problems(window, role, clickable);
}

// Shows `window` as the program shows its windows and waits until it is the
// active window; whether it became so.
inline bool showActive(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Presses Tab (in the focused control, else in `window`) until `control`
// has the focus, at most `tabs` times; whether it got there.
inline bool tabTo(QWidget *control, QWidget *window, int tabs = 16)
{
    for (int i = 0; i < tabs && QApplication::focusWidget() != control; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

} // namespace a11y

// In a test function: fails the test with the problems found in `window`
// once it shows (problemsOnceShown).
#define A11Y_VERIFY_WINDOW(window, role, clickable)                                                                   \
    do {                                                                                                             \
        const QStringList found_ = a11y::problemsOnceShown((window), (role), (clickable));                            \
        QVERIFY2(found_.isEmpty(), qPrintable(found_.join(QStringLiteral("; "))));                                   \
    } while (false)
