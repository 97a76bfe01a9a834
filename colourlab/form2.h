#pragma once
// Form2, the colour lab's mixer and start-up window. Three scroll bars set
// the red, green and blue of the colour that fills the window, twelve
// swatches set it in one click, and a large label shows the colour number
// under the pointer in the inverse colour. Dragging with the left button
// paints dots on the window's persistent surface, which the next change of
// colour wipes. A double-click opens the picker (Form5), which hands it the
// colour under its pointer through showPickedColour(). The mixer's rules are
// its Mixer's.

#include "mixer.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

class QScrollBar;

namespace common {
class Frame;
class Label;
}

namespace veskalind {

class Windows;

class Form2 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(Windows &windows, QWidget *parent = nullptr);

    // Controls the tests reach from outside.
    common::Frame *Frame1 = nullptr;
    common::Frame *Frame2 = nullptr;
    common::Label *Label13 = nullptr;
    common::Label *Label14 = nullptr;
    common::Label *Label15 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *HScroll2 = nullptr;
    QScrollBar *HScroll3 = nullptr;
    common::Label *Label16 = nullptr;

    // The swatch labels Label1 to Label12, by their number.
    common::Label *swatchLabel(int number) const { return m_swatches.at(number - 1); }

    // The window's persistent drawing surface (background and dots).
    const QImage &surface() const { return m_surface; }

    // A colour picked from a picture (a colour number, or −1 for none): the
    // large label shows its number in its inverse, and the bars move to its
    // red, green and blue, so the window takes it.
    void showPickedColour(std::int32_t colourNumber);

signals:
    // The window is closing and will be deleted.
    void unloaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void Label_Click(int index);
    void Form_MouseMove(int buttons, QPoint pos);
    void Form_DblClick();

    // Fills the surface with the colour, wiping any dots.
    void setBackColor(const QColor &colour);
    std::int32_t point(QPoint pos) const;
    void drawDot(QPoint pos, const QColor &colour);

    Windows &m_windows;
    std::array<common::Label *, 12> m_swatches{};
    QImage m_surface;
    QColor m_backColor = Qt::black;
    Mixer m_mixer;
};

} // namespace veskalind
