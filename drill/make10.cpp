#include "make10.h"

namespace brenquist {

namespace {

enum Op : int { Add, Sub, Mul, Div };

constexpr char kOpChars[4] = {'+', '-', '*', '/'};

// The 24 orders of the four positions, in lexicographic order.
constexpr std::array<std::array<int, 4>, 24> kArrangements = {{
    {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
    {1, 0, 2, 3}, {1, 0, 3, 2}, {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0},
    {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0}, {2, 3, 0, 1}, {2, 3, 1, 0},
    {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
}};

// The state of a left-to-right evaluation with precedence after some
// digits: the exact sum of the finished terms, and the product/quotient term
// still growing with the sign it will enter the sum with. With single digits
// no numerator or denominator ever exceeds 9^4 · 9^3 in magnitude, so
// nothing needs reducing and 32 bits are plenty.
struct Partial
{
    int sumNum;
    int sumDen;
    int termNum;
    int termDen; // never 0: a division by 0 ends the evaluation
    int sign;
};

// Applies "op digit" to a partial value; false on a division by zero, which
// leaves the expression (whatever follows) without a value.
inline bool step(const Partial &in, Op op, int digit, Partial &out)
{
    switch (op) {
    case Mul:
        out = in;
        out.termNum *= digit;
        return true;
    case Div:
        if (digit == 0)
            return false;
        out = in;
        out.termDen *= digit;
        return true;
    default:
        // The term is finished: fold it into the sum and start a new one.
        out.sumNum = in.sumNum * in.termDen + in.sign * in.termNum * in.sumDen;
        out.sumDen = in.sumDen * in.termDen;
        out.termNum = digit;
        out.termDen = 1;
        out.sign = op == Add ? 1 : -1;
        return true;
    }
}

// Which of "+ d", "- d", "* d" and "/ d" (bits 0 to 3) complete a partial
// value to exactly 10. With A/D the finished sum and B/D the signed term
// (both over D):  + and - fold the term first, * and / grow it.
inline unsigned lastStepHits(const Partial &p, int d)
{
    const int D = p.sumDen * p.termDen;
    const int A = p.sumNum * p.termDen;
    const int B = p.sign * p.termNum * p.sumDen;
    unsigned hits = 0;
    hits |= unsigned(A + B == (10 - d) * D) << Add;
    hits |= unsigned(A + B == (10 + d) * D) << Sub;
    hits |= unsigned(A + B * d == 10 * D) << Mul;
    hits |= unsigned(d != 0 && A * d + B == 10 * D * d) << Div;
    return hits;
}

QString expressionText(const std::array<int, 4> &x, const std::array<Op, 3> &ops)
{
    const QChar text[7] = {
        QLatin1Char(char('0' + x[0])), QLatin1Char(kOpChars[ops[0]]), QLatin1Char(char('0' + x[1])),
        QLatin1Char(kOpChars[ops[1]]), QLatin1Char(char('0' + x[2])), QLatin1Char(kOpChars[ops[2]]),
        QLatin1Char(char('0' + x[3])),
    };
    return QString(text, 7);
}

} // namespace

MakeTenResult searchMakeTen(const std::array<int, 4> &digits)
{
    MakeTenResult result;
    // Hits of each distinct arrangement, so that a repeated arrangement
    // (when digits repeat) adds its hits without being searched again: the
    // same digits with the same operators give the same text, and different
    // digits or operators always give different texts.
    std::array<std::array<int, 4>, 24> seen{};
    std::array<int, 24> seenHits{};
    int seenCount = 0;

    for (const auto &row : kArrangements) {
        const std::array<int, 4> x = {digits[row[0]], digits[row[1]], digits[row[2]], digits[row[3]]};
        int earlier = -1;
        for (int i = 0; i < seenCount; ++i) {
            if (seen[i] == x) {
                earlier = i;
                break;
            }
        }
        if (earlier >= 0) {
            result.hits += seenHits[earlier];
            continue;
        }

        // Operator rows in order, op1 slowest: the nesting shares each
        // prefix's evaluation among the rows that begin with it.
        int hits = 0;
        const Partial first{0, 1, x[0], 1, 1};
        for (int op1 = 0; op1 < 4; ++op1) {
            Partial p1;
            if (!step(first, Op(op1), x[1], p1))
                continue;
            for (int op2 = 0; op2 < 4; ++op2) {
                Partial p2;
                if (!step(p1, Op(op2), x[2], p2))
                    continue;
                const unsigned last = lastStepHits(p2, x[3]);
                if (!last)
                    continue;
                for (int op3 = 0; op3 < 4; ++op3) {
                    if (last & (1u << op3)) {
                        ++hits;
                        result.lines.append(expressionText(x, {Op(op1), Op(op2), Op(op3)}));
                    }
                }
            }
        }
        seen[seenCount] = x;
        seenHits[seenCount] = hits;
        ++seenCount;
        result.hits += hits;
    }
    return result;
}

std::optional<std::array<int, 4>> parseFourDigits(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 4)
        return std::nullopt;
    std::array<int, 4> digits{};
    for (int i = 0; i < 4; ++i) {
        const uint c = characters[i];
        if (c >= '0' && c <= '9')
            digits[i] = int(c - '0');
        else if (c >= 0xFF10 && c <= 0xFF19)
            digits[i] = int(c - 0xFF10);
        else
            return std::nullopt;
    }
    return digits;
}

} // namespace brenquist
