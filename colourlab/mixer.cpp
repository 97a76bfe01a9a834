/*
 * Keeps the mixer's red, green and blue and turns them and colour numbers into what Form2 shows.
 * setRed, setGreen, setBlue and applySwatch store the components. pointerStep and picked change no
 * state: they build a hex caption, an inverse colour and, for pointer moves, whether to draw a
 * dot.
 */
#include "mixer.h"

#include "colours.h"

namespace veskalind {

namespace {

constexpr int kLeftButtonAlone = 1;

} // namespace

QColor Mixer::inverse() const
{
    return inverseColour(m_red, m_green, m_blue);
}

void Mixer::setRed(int position)
{
    // Stored unchecked; Form2's bars run from 0 to 255, which fits.
    m_red = static_cast<std::int16_t>(position);
}

void Mixer::setGreen(int position)
{
    m_green = static_cast<std::int16_t>(position);
}

void Mixer::setBlue(int position)
{
    m_blue = static_cast<std::int16_t>(position);
}

const Swatch &Mixer::applySwatch(int index)
{
    const Swatch &swatch = kSwatches.at(index);
    m_red = static_cast<std::int16_t>(swatch.red);
    m_green = static_cast<std::int16_t>(swatch.green);
    m_blue = static_cast<std::int16_t>(swatch.blue);
    return swatch;
}

PointerStep Mixer::pointerStep(std::int32_t colourUnder, int buttons) const
{
    // The caption is the colour under the pointer, but the colour is the inverse of the mixed
    // colour; −1 reads "FFFFFFFF", and only a buttons code equal to 1 draws a dot.
    return {hexText(colourUnder), inverse(), buttons == kLeftButtonAlone};
}

PickedColour Mixer::picked(std::int32_t colourNumber)
{
    // Number 0xFF8040 gives red 64, green 128, blue 255 and inverse (191, 127, 0); −1 gives 255
    // for each and a black inverse.
    const int red = redOf(colourNumber);
    const int green = greenOf(colourNumber);
    const int blue = blueOf(colourNumber);
    return {hexText(colourNumber), red, green, blue, inverseColour(red, green, blue)};
}

} // namespace veskalind
