#pragma once
// The arithmetic of the service-time calculator: carrying whole hours out of
// the minutes total and packing hours and minutes into one decimal figure
// (8 hours 15 minutes is the figure 8.15).

namespace hobrenzel {

struct ServiceTotal
{
    double hours = 0;
    double minutes = 0;
};

// Moves every full 60 minutes into the hours. The carry is the minutes total
// rounded to a whole number (a half to the even neighbour) and divided by 60
// with the fraction dropped; the minutes keep their own fraction. Computed
// in floating point, so totals beyond any integer type still carry.
ServiceTotal carryMinutes(double hoursTotal, double minutesTotal);

// Hours plus minutes as hundredths: the figure the result label shows.
double packedFigure(const ServiceTotal &total);

} // namespace hobrenzel
