#pragma once
// The arithmetic of one drill problem and of the score line, apart from the
// window: drawing operands, the expected answer as the text a reply must
// match character for character, and the rounded percentage.

#include <QString>

#include <cstdint>
#include <optional>
#include <random>

namespace brenquist {

// A uniform source over [0, 1) in single precision, re-seeded from the clock.
class DrillRandom final
{
public:
    DrillRandom();
    void reseedFromClock();
    // Always below 1: 24 random bits over 2^24, exact in single precision.
    float next();

private:
    std::mt19937 m_engine;
};

// ⌊maxNumber × r⌋ + 1: an operand from 1 to maxNumber, both ends included.
int drawOperand(int maxNumber, float r);

struct Problem
{
    int operandA = 0;
    int operandB = 0;
};

// Puts the larger operand first for "-", so a difference is never negative;
// other operations keep their order.
Problem arrangeOperands(QChar operation, int operandA, int operandB);

// "(3)..12-7=": number, operands and operator without spaces.
QString problemText(int problemNo, const Problem &problem, QChar operation);

// The text a reply must equal. Sums, differences and products in 32-bit
// integers (products of operands up to 1000 reach a million); a quotient in
// single precision with at most 7 significant digits and no exponent.
QString answerText(QChar operation, const Problem &problem);

// A single-precision value with at most 7 significant digits (rounded),
// plain decimal notation, no trailing zeros or point: 2.333333, 0.6666667.
QString singleText(float value);

// right ÷ (right + wrong) × 100 in double precision, rounded to the nearest
// integer with an exact half going to the even neighbour (12.5 → 12,
// 37.5 → 38); nothing when no problem was answered.
std::optional<int> scorePercent(int right, int wrong);

// "正解率＝70％でした", or "解答した問題はありませんでした" when nothing was answered.
QString scoreText(int right, int wrong);

} // namespace brenquist
