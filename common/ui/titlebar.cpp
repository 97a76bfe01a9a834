/*
 * TitleBar is a child widget laid across the top of the window it is attached to, and it watches
 * that window through an event filter. The constructor sizes the bar to the window's width, adds a
 * close box that calls the window's close(), and installs the filter. The filter keeps the bar and
 * the close box in step with resizes, and repaints the bar when the title, icon or active state
 * changes. On the first Show it moves the window's existing controls down and grows the window by
 * kHeight. Painting draws the fill, the icon and the elided title, and a left press on the bar
 * hands the move to the window system.
 */
#include "titlebar.h"

#include "fonts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace common {

namespace {

constexpr int kIconSize = 16;
constexpr int kMargin = 4;
const QColor kActiveBar(0x1C, 0x3E, 0x8C);
const QColor kInactiveBar(0x80, 0x80, 0x80);

} // namespace

// The bar is parented to the window, so it is deleted with it and the caller need not keep the
// pointer.
TitleBar *TitleBar::attach(QWidget *window)
{
    return new TitleBar(window);
}

TitleBar::TitleBar(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(windowFont(kProportionalGothicFace, 9, true));
    // The close box gets its place only from the Resize case of eventFilter.
    setGeometry(0, 0, window->width(), kHeight);

    closeBox = new QToolButton(this);
    closeBox->setText(QStringLiteral("×"));
    closeBox->setAccessibleName(QStringLiteral("閉じる"));
    closeBox->setToolTip(QStringLiteral("閉じる"));
    // Escape or the desktop's close key closes the window from the keyboard.
    closeBox->setFocusPolicy(Qt::NoFocus);
    closeBox->setAutoRaise(true);
    closeBox->setFont(windowFont(kProportionalGothicFace, 11, true));
    QPalette palette = closeBox->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    closeBox->setPalette(palette);
    // QWidget::close sends the window a close event, so the window's own closeEvent still decides.
    connect(closeBox, &QToolButton::clicked, m_window, &QWidget::close);

    window->installEventFilter(this);
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false everywhere lets every event of the window reach it as usual; the filter only
    // watches.
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Show comes on every showing; makeRoomOnFirstShow does its work once only.
        makeRoomOnFirstShow();
        break;
    case QEvent::Resize:
        setGeometry(0, 0, m_window->width(), kHeight);
        // The close box is a kHeight square at the right end: with a window 400 pixels wide it
        // sits at x 376.
        closeBox->setGeometry(width() - kHeight, 0, kHeight, kHeight);
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
        update();
        break;
    default:
        break;
    }
    return false;
}

void TitleBar::makeRoomOnFirstShow()
{
    // Without this flag, a window hidden and shown again would push its controls down once more.
    if (m_roomMade)
        return;
    m_roomMade = true;
    // Only the children present now are moved, and neither the bar itself nor child top-level
    // windows such as dialogs.
    for (QObject *child : m_window->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && control != this && !control->isWindow())
            control->move(control->x(), control->y() + kHeight);
    }
    const QSize design = m_window->minimumSize();
    // The design minimum grows by the bar, so the window cannot be made too small for its lowest
    // controls.
    m_window->setMinimumSize(design.width(), design.height() + kHeight);
    m_window->resize(m_window->width(), m_window->height() + kHeight);
    // Raised so that no control reaching the top edge is drawn over the bar.
    raise();
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_window->isActiveWindow() ? kActiveBar : kInactiveBar);
    int textLeft = kMargin;
    const QIcon icon = m_window->windowIcon();
    if (!icon.isNull()) {
        // The icon is centred vertically, (24 − 16) / 2 = 4, so it sits at (4, 4) and the title
        // starts at x 24.
        icon.paint(&painter, QRect(kMargin, (kHeight - kIconSize) / 2, kIconSize, kIconSize));
        textLeft += kIconSize + kMargin;
    }
    painter.setPen(Qt::white);
    // The title ends kMargin short of the close box and is cut with an ellipsis when it does not
    // fit.
    const QRect textArea(textLeft, 0, closeBox->x() - textLeft - kMargin, kHeight);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(m_window->windowTitle(), Qt::ElideRight, textArea.width()));
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    // Accepted so the press does not pass on to the window underneath.
    event->accept();
    if (event->button() == Qt::LeftButton && m_window->windowHandle())
        m_window->windowHandle()->startSystemMove();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace common
