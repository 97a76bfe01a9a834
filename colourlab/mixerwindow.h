#pragma once
// The colour lab's mixer and start-up window. Three scroll bars set the red,
// green and blue of the colour that fills the window, twelve swatches set it
// in one click, and a large label shows the colour number under the pointer
// in the inverse colour. Dragging with the left button paints dots on the
// window's persistent surface, which the next change of colour wipes. A
// double-click opens the picker (PickerWindow), which hands it the colour
// under its pointer through showPickedColour(). The mixer's rules are its
// Mixer's.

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

class ColourLabWindows;

class MixerWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit MixerWindow(ColourLabWindows &windows, QWidget *parent = nullptr);

    // The frame around the bars and their value labels, and the one around
    // the swatches.
    common::Frame *barFrame = nullptr;
    common::Frame *swatchFrame = nullptr;
    // The red, green and blue bars, and the labels showing their values, in
    // that order.
    std::array<QScrollBar *, 3> colourBars{};
    std::array<common::Label *, 3> valueLabels{};
    // The top row of swatches from the left, then the bottom row.
    std::array<common::Label *, 12> swatches{};
    // The large label with the colour number under the pointer.
    common::Label *colourNumberLabel = nullptr;

    // The window's persistent drawing surface (background and dots).
    const QImage &surface() const { return m_surface; }

    // A colour picked from a picture (a colour number, or −1 for none): the
    // large label shows its number in its inverse, and the bars move to its
    // red, green and blue, so the window takes it.
    void showPickedColour(std::int32_t colourNumber);

signals:
    // The window is closing and will be deleted.
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void paintSwatches();
    // A bar's new value: the window takes it and the bar's label shows it.
    void takeRed();
    void takeGreen();
    void takeBlue();
    void takeSwatch(int index);
    // Shows the colour number under the pointer and, with the left button
    // alone held, draws a dot there.
    void followPointer(int buttons, QPoint pos);
    void openPicker();

    // Fills the surface with the colour, wiping any dots.
    void fillWithColour(const QColor &colour);
    std::int32_t colourNumberUnder(QPoint pos) const;
    void drawDot(QPoint pos, const QColor &colour);

    ColourLabWindows &m_windows;
    QImage m_surface;
    QColor m_fillColour = Qt::black;
    Mixer m_mixer;
};

} // namespace veskalind
