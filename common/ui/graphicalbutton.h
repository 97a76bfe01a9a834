#pragma once
// The command button in graphical style that every window is built from.

#include <QColor>
#include <QPoint>
#include <QPushButton>

namespace common {

// A command button in graphical style: drawn flat in its own background
// colour. Besides clicked() it reports the release of any mouse button that
// was pressed on it, with the button's code, and it keeps mouse presses of
// every button to itself (they never reach the window behind it).
class GraphicalButton final : public QPushButton
{
    Q_OBJECT
public:
    explicit GraphicalButton(const QString &caption, QWidget *parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);

signals:
    void mouseUp(int button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColor;
    Qt::MouseButtons m_pressed;
};

} // namespace common
