#pragma once
// Colour numbers as the colour lab shows them: red in the low byte, green in
// the middle byte, blue in the high byte, written in upper-case hexadecimal
// without leading zeros. The number −1 stands for "no colour" (a point outside
// a picture) and reads FFFFFFFF.

#include <QColor>
#include <QString>

#include <cstdint>

namespace veskalind {

inline constexpr std::int32_t kNoColour = -1;

// r + 256·g + 65536·b
constexpr std::int32_t colourNumber(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

std::int32_t colourNumber(const QColor &colour);

constexpr int redOf(std::int32_t number) { return number & 0xFF; }
constexpr int greenOf(std::int32_t number) { return (number >> 8) & 0xFF; }
constexpr int blueOf(std::int32_t number) { return (number >> 16) & 0xFF; }

QString hexText(std::int32_t number);

// The colour whose components are 255 minus the given ones.
QColor inverseColour(int red, int green, int blue);

} // namespace veskalind
