#include "servicetotal.h"

#include <cmath>

namespace hobrenzel {

ServiceTotal carryMinutes(double hoursTotal, double minutesTotal)
{
    // rint rounds a half to the even neighbour in the default rounding mode.
    const double wholeMinutes = std::rint(minutesTotal);
    // Subtracting the exact remainder first keeps the division exact where a
    // plain trunc(wholeMinutes / 60) could round up to the next hour.
    const double carry = (wholeMinutes - std::fmod(wholeMinutes, 60.0)) / 60.0;
    return {hoursTotal + carry, minutesTotal - 60.0 * carry};
}

double packedFigure(const ServiceTotal &total)
{
    return total.hours + total.minutes / 100.0;
}

} // namespace hobrenzel
