#pragma once
// Reading numbers out of typed text and formatting figures with a pattern.

#include <QString>
#include <QStringView>

namespace common {

// The number a typed text begins with, read the way the suite's input boxes
// are read everywhere.
//
// Accepts: first every blank (U+0020), tab and line feed is dropped from the
// whole text, wherever it stands; then the longest leading part that forms
// one of
//   - a decimal number: an optional "+" or "-", ASCII digits with at most one
//     "." as the decimal mark (".5" and "5." are numbers), and optionally an
//     exponent, "E" or "D" in either case, with an optional sign and at
//     least one digit ("1e" reads as 1, the "e" being ignored);
//   - "&H" followed by hexadecimal digits, or "&O" followed by octal digits
//     (letters in either case); no sign, and no digits gives 0. The digits
//     are read as a plain non-negative value of any length.
// Everything after that part is ignored ("12abc" gives 12, "1,5" gives 1).
// A text that does not begin with a number, and the empty text, give 0.
// Full-width digits, full-width blanks and commas do not belong to numbers.
// A value beyond the range of a double gives plus or minus infinity; one
// too small for it gives 0.
double leadingNumber(QStringView text);

// A figure written with the number pattern "#.#0".
//
// Accepts any double. The figure is rounded to hundredths (a half rounds
// away from zero, judged on its first 15 significant decimal digits, so
// 1.305 gives "1.31"), written with "." and no thousands separators, no
// digit before the point when the whole part is 0 (".45"), and always two
// digits after the point, also for a whole number ("3.00", and ".00" for
// zero). A figure that rounds to zero carries no sign; other negative
// figures start with "-" ("-.45"). Infinities are written "∞" and "-∞", and
// a value that is not a number "？".
QString formatHashDotHashZero(double value);

} // namespace common
