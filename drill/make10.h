#pragma once
// The make-10 search: every way of writing four digits in a row, in any of
// the 24 orders, with one of + - * / in each gap (no brackets, ordinary
// precedence), whose value is exactly 10.

#include <QStringList>

#include <array>
#include <optional>

namespace brenquist {

struct MakeTenResult
{
    // The distinct expression texts worth 10 ("1+2+3+4"), in the order of
    // their first appearance: arrangement row first, operator row second.
    QStringList lines;
    // Every hit, repeats included (repeated digits give repeated texts).
    int hits = 0;
};

// Searches the 24 × 64 = 1,536 expressions of the digits d[0]..d[3]
// (each 0 to 9). Divisions by zero make an expression worthless; the
// arithmetic is exact.
MakeTenResult searchMakeTen(const std::array<int, 4> &digits);

// The digit box's input rule: exactly four characters, each a decimal digit.
// Full-width digits (０ to ９) count as the digits they stand for.
std::optional<std::array<int, 4>> parseFourDigits(const QString &text);

} // namespace brenquist
