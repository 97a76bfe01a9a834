#pragma once
// The picker's picture box.

#include <QImage>
#include <QWidget>

namespace veskalind {

// A picture box that sizes itself to its picture, one picture pixel to one
// device-independent pixel (`scale` picture pixels to one for the program's
// own start picture drawn for a scaled screen), and reports pointer moves
// with their exact position. From the keyboard, the arrow keys move a marked point over the
// picture (Shift: ten pixels at a time) and report it as a pointer move.
class PictureBox final : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture, int scale = 1);

signals:
    void pointerMoved(int buttons, QPointF pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage m_picture;
    QPoint m_keyPoint{-1, -1}; // the point the arrow keys move; none yet
};

} // namespace veskalind
