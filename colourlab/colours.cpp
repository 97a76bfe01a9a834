#include "colours.h"

namespace veskalind {

std::int32_t colourNumber(const QColor &colour)
{
    return colourNumber(colour.red(), colour.green(), colour.blue());
}

QString hexText(std::int32_t number)
{
    // Two's complement, so −1 reads FFFFFFFF like the platform shows it.
    return QString::number(static_cast<std::uint32_t>(number), 16).toUpper();
}

QColor inverseColour(int red, int green, int blue)
{
    return QColor(255 - red, 255 - green, 255 - blue);
}

} // namespace veskalind
