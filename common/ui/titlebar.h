#pragma once
// The title bar the programs draw themselves on a window with a fixed single
// border where the window system leaves title bars to its clients
// (Wayland): the window's icon, its title and only the close box, like the
// window manager's bar for such a window elsewhere. Dragging the bar moves
// the window; a double-click does nothing, as there is nothing to maximise.

#include <QWidget>

class QToolButton;

namespace common {

class TitleBar final : public QWidget
{
    Q_OBJECT
public:
    // The bar's height in device-independent pixels.
    static constexpr int kHeight = 24;

    // Puts a title bar on `window`: the window grows by the bar's height
    // when it is first shown, and the controls it has then move down by as
    // much.
    static TitleBar *attach(QWidget *window);

    QToolButton *closeBox = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    explicit TitleBar(QWidget *window);
    void makeRoomOnFirstShow();

    QWidget *m_window;
    bool m_roomMade = false;
};

} // namespace common
