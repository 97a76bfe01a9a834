#include "ui.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QPixmap>
#include <QStyleFactory>

namespace common {

void placeTwips(QWidget *widget, int x, int y, int width, int height)
{
    widget->setGeometry(twipsRect(x, y, width, height));
}

void resizeTwips(QWidget *window, int width, int height)
{
    window->resize(px(width), px(height));
}

void setBackColor(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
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
    static const QPixmap hand(QStringLiteral(":/common/hand.png"));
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

GraphicalButton::GraphicalButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setBackColor(palette().color(QPalette::Button));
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
    if (!icon().isNull()) {
        const QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, pm.size() / pm.devicePixelRatio(), face), pm);
    }
    p.setFont(font());
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    p.drawText(face, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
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
    setTransparent();
}

void Label::setOpaque(const QColor &background)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::setTransparent()
{
    setAutoFillBackground(false);
}

void Label::setForeColor(const QColor &colour)
{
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
    emit mouseDown(buttonCode(event->button()), event->position().toPoint());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    emit mouseUp(buttonCode(event->button()), pos);
    if (event->button() == Qt::LeftButton && rect().contains(pos))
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
    emit doubleClicked();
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

void setMessageBoxSink(std::function<void(const MessageRecord &)> sink)
{
    messageSink() = std::move(sink);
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

void setUpApplication(QApplication &app, const QString &applicationName, const QString &version)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(applicationName);
    QApplication::setApplicationVersion(version);
}

} // namespace common
