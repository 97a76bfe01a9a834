#include "ui.h"

#include "pictures.h"
#include "sound.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace common {

void placeTwips(QWidget *widget, int x, int y, int width, int height)
{
    widget->setGeometry(twipsRect(x, y, width, height));
}

void resizeTwips(QWidget *window, int width, int height)
{
    window->resize(px(width), px(height));
}

namespace {

void setForcedText(QPalette &pal, QPalette::ColorRole role)
{
    pal.setColor(QPalette::Active, role, kForcedText);
    pal.setColor(QPalette::Inactive, role, kForcedText);
    pal.setColor(QPalette::Disabled, role, kForcedDisabledText);
}

} // namespace

void setBackColor(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    setForcedText(pal, QPalette::WindowText);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setBaseColor(QWidget *box, const QColor &colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    if (!box->palette().isBrushSet(QPalette::Active, QPalette::Text))
        setForcedText(pal, QPalette::Text);
    box->setPalette(pal);
}

void setTextColor(QWidget *box, const QColor &colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
}

void switchInputMethodOff(QWidget *box)
{
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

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

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return NoButton;
    }
}

int buttonsCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0)
        | (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

QCursor pointingHandCursor()
{
    static const QPixmap hand = suitePicture(QStringLiteral(":/common/hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 5, 0);
}

QFont windowFont(const QString &face, double points, bool bold, bool italic)
{
    // The original face first, then the installed Japanese faces of the same
    // kind: fixed-pitch Gothic, proportional Gothic, or Mincho (serif). Font
    // matching takes the first one present, without listing every font on
    // the system (which costs a program's start-up dearly).
    static const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                       QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Monospace")};
    static const QStringList pGothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Sans Serif")};
    static const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
                                       QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Serif")};
    const QStringList &fallbacks = face.contains(QStringLiteral("明朝")) ? mincho
        : (face.contains(QStringLiteral("Ｐ")) || face.contains(QStringLiteral("ＨＧ"))) ? pGothic
                                                                                           : gothic;
    QFont font;
    font.setFamilies(QStringList{face} + fallbacks);
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont trueBoldFont(const QFont &font)
{
    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString &family : families) {
        if (!QFontDatabase::hasFamily(family) || !QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
            continue;
        const QStringList styles = QFontDatabase::styles(family);
        const bool hasBold = std::any_of(styles.begin(), styles.end(), [&family](const QString &style) {
            return QFontDatabase::weight(family, style) >= QFont::DemiBold && !QFontDatabase::italic(family, style);
        });
        if (hasBold) {
            QFont bold = font;
            bold.setFamilies({family});
            bold.setBold(true);
            return bold;
        }
    }
    QFont regular = font;
    regular.setBold(false);
    return regular;
}

namespace {

// The clear pixels kept between a text's ink and the left and right edges
// of its box.
constexpr qreal kTextClearance = 1;

// How far inside a graphical button's face its caption's lines break.
constexpr int kCaptionInset = 2;

// How a text lays out in lines.
struct TextLines
{
    int count = 0;
    qreal widestInk = 0; // the widest line's ink and advance, from the line's start
    QRectF lastInk;      // of the last line
};

// Laying out stops as soon as there are more than `maxLines` lines or a line
// wider than `maxInk`: the text does not fit then, and a long text (a file's
// line of a megabyte) must not be laid out whole for every size tried.
TextLines layOut(const QFont &font, const QString &text, qreal wrapWidth, int maxLines, qreal maxInk)
{
    QStringView plain(text);
    // Empty lines at the end hold nothing to read.
    while (plain.endsWith(u'\n') || plain.endsWith(u'\r'))
        plain.chop(1);
    const QFontMetricsF metrics(font);
    QTextOption option;
    // Breaking between words only, as labels and buttons do: a box that
    // breaks long words too shows no more lines than this.
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    TextLines lines;
    // Paragraphs end at CR, LF or CR LF; each is taken when it is reached.
    for (qsizetype start = 0;;) {
        qsizetype end = start;
        while (end < plain.size() && plain[end] != u'\n' && plain[end] != u'\r')
            ++end;
        const QString paragraph = plain.mid(start, end - start).toString();
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (wrapWidth > 0)
                line.setLineWidth(wrapWidth);
            // The ink may stand out of the advance (italics, thickened strokes).
            lines.lastInk = metrics.tightBoundingRect(paragraph.mid(line.textStart(), line.textLength()));
            const qreal extent = std::max(line.naturalTextWidth(), lines.lastInk.right())
                - std::min<qreal>(0, lines.lastInk.left());
            lines.widestInk = std::max(lines.widestInk, extent);
            if (++lines.count > maxLines || lines.widestInk > maxInk) {
                layout.endLayout();
                return lines;
            }
        }
        layout.endLayout();
        if (end == plain.size())
            return lines;
        start = end + (plain[end] == u'\r' && end + 1 < plain.size() && plain[end + 1] == u'\n' ? 2 : 1);
    }
}

} // namespace

bool textFits(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth)
{
    if (box.width() <= 2 * kTextClearance || box.height() <= 0)
        return false;
    const QFontMetricsF metrics(font);
    const int maxLines = std::max(1, int((box.height() + metrics.leading()) / metrics.lineSpacing()));
    const TextLines lines = layOut(font, text, wrapWidth, maxLines, box.width() - 2 * kTextClearance);
    if (lines.widestInk > box.width() - 2 * kTextClearance)
        return false;
    // One line may fill its box up to its ink, with a clear pixel above and
    // below; lines under one another need their full spacing.
    if (lines.count == 1)
        return lines.lastInk.height() + 2 * kTextClearance <= box.height();
    return lines.count * metrics.lineSpacing() - metrics.leading() <= box.height();
}

QFont fittingFont(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth)
{
    if (textFits(font, text, box, wrapWidth))
        return font;
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QFont smaller = font;
    while (pixels > kSmallestTextPixels) {
        smaller.setPixelSize(--pixels);
        if (textFits(smaller, text, box, wrapWidth))
            break;
    }
    return smaller;
}

void fitFont(QWidget *control, const QFont &designFont)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const int margin = label->margin();
        QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A framed label without an indent of its own keeps half an "x" clear
        // on its aligned side.
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? QFontMetrics(designFont).horizontalAdvance(u'x') / 2 : 0;
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        else if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        label->setFont(fittingFont(designFont, label->text(), area.size(), label->wordWrap() ? area.width() : 0));
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        area = area.marginsRemoved(box->textMargins());
        // A line edit keeps two pixels on either side of its text and one
        // above and below.
        area.adjust(2, 1, -2, -1);
        box->setFont(fittingFont(designFont, box->text(), area.size()));
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        // Lines begin after the document's margin and break at its width;
        // ink standing out of a full line shows in the right-hand margin.
        const qreal margin = edit->document()->documentMargin();
        const QRectF area = QRectF(edit->contentsRect()).adjusted(margin, margin, 0, -margin);
        const qreal wrapWidth = edit->lineWrapMode() == QPlainTextEdit::NoWrap ? 0 : area.width() - margin;
        edit->setFont(fittingFont(designFont, edit->toPlainText(), area.size(), wrapWidth));
    } else if (control) {
        control->setFont(designFont);
    }
}

namespace {

// Which mouse buttons a control's keys and press actions stand for.
const char *const kClicksProperty = "fennowickKeyClicks";
// The role a top-level window reports.
const char *const kWindowRoleProperty = "fennowickWindowRole";
// The role of a control whose class gives none.
const char *const kRoleProperty = "fennowickRole";

KeyClicks keyClicks(const QWidget *control)
{
    const QVariant clicks = control->property(kClicksProperty);
    return clicks.isValid() ? KeyClicks(clicks.toInt()) : KeyClicks::Left;
}

bool isClickable(const QWidget *control)
{
    return qobject_cast<const GraphicalButton *>(control) || control->property(kClicksProperty).isValid();
}

// The keys that stand for a click, or NoButton.
Qt::MouseButton keyClickButton(const QWidget *control, const QKeyEvent *event)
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

// Acts on a key that stands for a click; false for any other key.
bool keyClick(QWidget *control, QKeyEvent *event)
{
    const Qt::MouseButton button = keyClickButton(control, event);
    if (button == Qt::NoButton)
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        clickAsMouse(control, button);
    return true;
}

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

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (widget()->isEnabled())
                clickAsMouse(widget(), Qt::LeftButton);
        } else if (name == showMenuAction()) {
            if (widget()->isEnabled() && keyClicks(widget()) == KeyClicks::LeftAndRight)
                clickAsMouse(widget(), Qt::RightButton);
        } else {
            QAccessibleWidget::doAction(name);
        }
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

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(suiteAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

// An interface made for a control before it was given its role here (a
// screen reader asks as soon as a name or state is set) is dropped, so the
// next question makes the right one.
void renewAccessible(QWidget *control)
{
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// A dotted rectangle just inside a control that has the focus.
void paintFocus(QWidget *control)
{
    QPainter p(control);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(control->rect().adjusted(1, 1, -2, -2));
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
        if (event->type() != QEvent::Paint || m_painting)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        m_painting = true;
        QCoreApplication::sendEvent(control, event);
        m_painting = false;
        if (control->hasFocus())
            paintFocus(control);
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

void closeOnEscape(QWidget *window, std::function<void()> closeControl)
{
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

GraphicalButton::GraphicalButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    installAccessibleFactory();
    setBackColor(palette().color(QPalette::Button));
}

void GraphicalButton::keyPressEvent(QKeyEvent *event)
{
    if (!keyClick(this, event))
        QPushButton::keyPressEvent(event);
}

void GraphicalButton::keyReleaseEvent(QKeyEvent *event)
{
    // The press of the key has clicked already.
    if (keyClickButton(this, event) != Qt::NoButton)
        event->accept();
    else
        QPushButton::keyReleaseEvent(event);
}

void GraphicalButton::contextMenuEvent(QContextMenuEvent *event)
{
    // The context-menu key arrives as a key as well, which clicks.
    if (event->reason() == QContextMenuEvent::Keyboard && keyClicks(this) == KeyClicks::LeftAndRight)
        event->accept();
    else
        QPushButton::contextMenuEvent(event);
}

void GraphicalButton::setBackColor(const QColor &colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    // A flat face in the button's own colour with a raised edge, sunken while
    // pressed, so the colour shows exactly whatever the desktop style is.
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_backColor);
    const bool sunken = isDown();
    const QColor light = sunken ? QColor(105, 105, 105) : QColor(Qt::white);
    const QColor dark = sunken ? QColor(Qt::white) : QColor(105, 105, 105);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(m_backColor.darker(130));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    const QRect face = r.adjusted(2, 2, -2, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    // Captions break into lines a little inside the face, so that the ink
    // standing out of a full line stays off the edge.
    const QRect lines = face.adjusted(kCaptionInset, 0, -kCaptionInset, 0);
    if (!icon().isNull()) {
        const QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, pm.size() / pm.devicePixelRatio(), face), pm);
    }
    p.setFont(fittingFont(font(), text(), face.size(), lines.width()));
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    p.drawText(lines, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void GraphicalButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed |= event->button();
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    event->accept();
}

void GraphicalButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed & event->button();
    m_pressed &= ~event->button();
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
    if (wasPressed)
        emit mouseUp(buttonCode(event->button()), event->position().toPoint());
}

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    installAccessibleFactory();
    setTransparent();
}

void Label::setOpaque(const QColor &background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    if (!m_foreColorSet)
        setForcedText(pal, QPalette::WindowText);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::setTransparent()
{
    setAutoFillBackground(false);
}

void Label::setForeColor(const QColor &colour)
{
    m_foreColorSet = true;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void Label::setBorder(Border border)
{
    if (border == Border::FixedSingle) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_releaseEndsDoubleClick = false;
    emit mouseDown(buttonCode(event->button()), event->position().toPoint());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    emit mouseUp(buttonCode(event->button()), pos);
    if (event->button() != Qt::LeftButton)
        return;
    // A double-click is one click and one double-click: the release that
    // ends it is not a second click.
    const bool endsDoubleClick = std::exchange(m_releaseEndsDoubleClick, false);
    if (!endsDoubleClick && rect().contains(pos))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMove(buttonsCode(event->buttons()), event->position().toPoint());
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_releaseEndsDoubleClick = true;
    emit doubleClicked();
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (!isClickable(this) || !keyClick(this, event))
        QLabel::keyPressEvent(event);
}

void Label::contextMenuEvent(QContextMenuEvent *event)
{
    // The context-menu key arrives as a key as well, which clicks.
    if (event->reason() == QContextMenuEvent::Keyboard && isClickable(this)
        && keyClicks(this) == KeyClicks::LeftAndRight)
        event->accept();
    else
        QLabel::contextMenuEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        paintFocus(this);
}

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

int Frame::lineY() const
{
    return title().isEmpty() ? 0 : QFontMetrics(font()).height() / 2;
}

void Frame::paintEvent(QPaintEvent *)
{
    // Drawn by hand: the desktop style shades a group box's inside and puts
    // its caption above the line.
    QPainter p(this);
    const QRect box = rect().adjusted(0, lineY(), -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawLine(box.left() + 1, box.top() + 1, box.right() - 2, box.top() + 1);
    p.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 2);
    p.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
    p.drawLine(box.right(), box.top(), box.right(), box.bottom());

    const QString caption = title();
    if (caption.isEmpty())
        return;
    // The caption sits on the line, on the colour behind the frame.
    constexpr int kCaptionLeft = 6;
    constexpr int kCaptionPadding = 2;
    const QFontMetrics metrics(font());
    const QRect text(kCaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * kCaptionPadding, metrics.height());
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

namespace {

std::function<void(const MessageRecord &)> &messageSink()
{
    static std::function<void(const MessageRecord &)> sink;
    return sink;
}

} // namespace

void messageBox(QWidget *parent, const QString &title, const QString &text, MessageIcon icon)
{
    if (const auto &sink = messageSink()) {
        sink({title, text, icon});
        return;
    }
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void settingsNotSavedMessage(QWidget *parent, const QString &title, const QString &storeFile)
{
    static bool shown = false;
    if (shown)
        return;
    shown = true;
    const QFileInfo folder(QFileInfo(storeFile).absolutePath());
    const QString why = folder.exists() && !folder.isDir()
        ? QStringLiteral("「%1」がフォルダーではないため、設定のファイルを作れません。")
              .arg(QDir::toNativeSeparators(folder.filePath()))
        : QStringLiteral("このファイルか、それを入れるフォルダーが読み取り専用になっていないか確かめてください。");
    messageBox(parent, title,
               QStringLiteral("設定を保存できませんでした。\n%1\n%2\n"
                              "今回変えた設定は、次に起動したときには元に戻っています。")
                   .arg(QDir::toNativeSeparators(storeFile), why));
}

void setMessageBoxSink(std::function<void(const MessageRecord &)> sink)
{
    messageSink() = std::move(sink);
}

bool playSoundOrReport(QWidget *parent, const QString &title, const QString &file)
{
    const PlayResult result = PlaySoundFile(file);
    if (!result.errorText.isEmpty())
        messageBox(parent, title, result.errorText, MessageIcon::Stop);
    return result.outcome != PlayResult::OpenFailed;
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
