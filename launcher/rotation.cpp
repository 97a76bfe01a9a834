#include "rotation.h"

namespace tollimark {

namespace {

constexpr std::uint32_t kPink = 0xFFB9FF, kCyan = 0xB9FFFF, kYellow = 0xFFFFB9, kBlue = 0xB9B9FF;

// The colours in the order they pass from button to button: step 1 gives
// the first button the first of them, step 2 the second, and so on round.
constexpr ColourRotation::Colours kCycle = {kCyan, kYellow, kBlue, kPink};

} // namespace

ColourRotation::Colours ColourRotation::designColours()
{
    return {0xFFC0FF, 0xC0FFFF, 0xFFFFC0, 0xC0C0FF};
}

ColourRotation::Colours ColourRotation::tick()
{
    if (m_step == 5)
        m_step = 1;
    Colours colours{};
    for (int button = 0; button < 4; ++button)
        colours[button] = kCycle[(m_step - 1 + button) % 4];
    ++m_step;
    return colours;
}

} // namespace tollimark
