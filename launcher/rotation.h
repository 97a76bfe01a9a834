#pragma once
// The menu's colour rotation. The four program buttons start in their design
// colours; the window's timer calls tick() every 700 ms, and each tick every
// button takes the colour the next button (in the order 1, 2, 3, 4, 1) had,
// so each colour passes through all four buttons in four ticks.

#include <array>
#include <cstdint>

namespace tollimark {

class ColourRotation final
{
public:
    static constexpr int kIntervalMs = 700;

    // The four buttons' colours as 0xRRGGBB, in the menu's order.
    using Colours = std::array<std::uint32_t, 4>;

    // What the buttons show until the first tick: the arrangement the
    // fourth step paints, in lighter tones (192 where the rotation has 185).
    static Colours designColours();

    // One step of the rotation: the colours the buttons take now.
    Colours tick();

    // The step the next tick paints, 1 to 4; 5 after the fourth step, which
    // the next tick turns back into 1.
    int step() const { return m_step; }

private:
    short m_step = 1;
};

} // namespace tollimark
