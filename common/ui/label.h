#pragma once
// The label every window is built from, opaque or transparent.

#include <QColor>
#include <QLabel>
#include <QPoint>

namespace common {

// A label: opaque (its background painted) or transparent, with or without
// a border, reporting the mouse events that the suite's windows handle. An
// opaque label without a text colour of its own has kForcedText.
class Label final : public QLabel
{
    Q_OBJECT
public:
    enum class Border { None, FixedSingle };

    explicit Label(const QString &caption = {}, QWidget *parent = nullptr);

    void setOpaque(const QColor &background);
    void setTransparent();
    void setForeColor(const QColor &colour);
    void setBorder(Border border);

signals:
    void mouseDown(int button, QPoint pos);
    void mouseUp(int button, QPoint pos);
    void mouseMove(int buttons, QPoint pos);
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_foreColorSet = false;
    // The left button's press was the second of a double-click: its release
    // ends the double-click and is no click of its own.
    bool m_releaseEndsDoubleClick = false;
};

} // namespace common
