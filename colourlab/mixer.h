#pragma once
// The mixer's rules: the red, green and blue (0-255) of the colour that fills
// the mixer window, as its three scroll bars and twelve swatches set them;
// what a pointer move over the window shows; and what a colour picked from a
// picture does to the mixer. The mixer window holds one Mixer, hands it its
// events and paints what it says.

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

namespace veskalind {

struct Swatch
{
    int red, green, blue;
};

// The twelve swatches: the top row from the left, then the bottom row.
inline constexpr std::array<Swatch, 12> kSwatches{{
    {0, 0, 0},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
    {255, 125, 150},
    {150, 125, 255},
    {0, 125, 0},
    {255, 150, 125},
}};

// The large label's caption and text colour after a pointer move over the
// window, and whether a dot is drawn under the pointer (in the same colour).
struct PointerStep
{
    QString caption;
    QColor colour;
    bool drawsDot = false;
};

// A colour picked from a picture: the caption of the mixer's large label,
// the positions its three bars jump to, and the label's text colour.
struct PickedColour
{
    QString caption;
    int red = 0, green = 0, blue = 0;
    QColor colour;
};

class Mixer final
{
public:
    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }

    // The colour the window is filled with, and its inverse, in which the
    // large label and the dots are drawn.
    QColor colour() const { return QColor(m_red, m_green, m_blue); }
    QColor inverse() const;

    // A scroll bar's new position (a real change of it).
    void setRed(int position);
    void setGreen(int position);
    void setBlue(int position);
    // A click on swatch `index` (0 for the top left one) takes its colour.
    // The window then moves the bars to it; a bar that already stands there
    // runs no change, so its value label keeps its text.
    const Swatch &applySwatch(int index);

    // A pointer move over the window: `colourUnder` is the colour number of
    // the window's surface under the pointer, `buttons` the button state
    // (1 = left, 2 = right, 4 = middle, added together).
    PointerStep pointerStep(std::int32_t colourUnder, int buttons) const;

    // What a colour picked from a picture (a colour number, or −1 off the
    // picture) shows in the mixer.
    static PickedColour picked(std::int32_t colourNumber);

private:
    // 16-bit like the values the window always kept; 0 when the window opens.
    std::int16_t m_red = 0;
    std::int16_t m_green = 0;
    std::int16_t m_blue = 0;
};

} // namespace veskalind
