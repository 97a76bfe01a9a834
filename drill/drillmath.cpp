/*
 * Small functions that make one drill problem and its score. DrillRandom supplies floats in [0,
 * 1), and drawOperand turns one into an operand. arrangeOperands orders the pair, problemText
 * gives the line that is shown, and answerText gives the exact text a reply must match. singleText
 * formats quotients, while scorePercent and scoreText give the final score.
 */
#include "drillmath.h"

#include <QDateTime>

#include <chrono>
#include <cmath>

namespace brenquist {

DrillRandom::DrillRandom()
{
    reseedFromClock();
}

void DrillRandom::reseedFromClock()
{
    const auto now = quint64(QDateTime::currentMSecsSinceEpoch());
    const auto ticks = quint64(std::chrono::steady_clock::now().time_since_epoch().count());
    // Both clocks, each split into its two 32-bit halves, are mixed into the seed.
    std::seed_seq seed{quint32(now), quint32(now >> 32), quint32(ticks), quint32(ticks >> 32)};
    m_engine.seed(seed);
}

float DrillRandom::next()
{
    constexpr float kScale = 1.0f / float(1u << 24);
    // mt19937 yields 32 bits; keeping the top 24 gives at most 16777215 / 16777216, which is below
    // 1 and exact in a float's 24-bit significand.
    return float(m_engine() >> 8) * kScale;
}

// With maxNumber 10: r = 0 gives 1 and the largest r gives ⌊9.9999994⌋ + 1 = 10. In float the
// product could round up to 10.0 and give 11.
int drawOperand(int maxNumber, float r)
{
    // In double precision so that no rounding of the product can reach
    // maxNumber itself.
    return int(std::floor(double(maxNumber) * double(r))) + 1;
}

Problem arrangeOperands(QChar operation, int operandA, int operandB)
{
    // 7 − 12 becomes 12 − 7; equal operands stay as they are.
    if (operation == QLatin1Char('-') && operandA < operandB)
        std::swap(operandA, operandB);
    return {operandA, operandB};
}

QString problemText(int problemNo, const Problem &problem, QChar operation)
{
    // Problem 3 with 12 and 7 under "-" gives "(3)..12-7=".
    return QStringLiteral("(%1)..%2%3%4=")
        .arg(problemNo)
        .arg(problem.operandA)
        .arg(operation)
        .arg(problem.operandB);
}

QString answerText(QChar operation, const Problem &problem)
{
    const qint32 a = problem.operandA;
    const qint32 b = problem.operandB;
    switch (operation.unicode()) {
    case '+':
        return QString::number(a + b);
    case '-':
        return QString::number(a - b);
    case '*':
        return QString::number(a * b);
    case '/':
        // A zero divisor gives inf or nan here, which singleText writes through QString::number.
        return singleText(float(a) / float(b));
    default:
        return {};
    }
}

QString singleText(float value)
{
    // These have no 'e' in their text, so the digit handling below cannot take them.
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    // Seven significant digits, rounded, then written out in plain decimal
    // notation whatever the magnitude.
    const QString scientific = QString::number(double(value), 'e', 6); // "-2.333333e+00"
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    const bool negative = scientific.startsWith(QLatin1Char('-'));
    // "-2.333333e+00" gives digits "2333333", exponent 0, negative.
    QString digits = scientific.left(e).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    // 7/2 gives "3.500000e+00" and digits "35"; zero keeps its single "0".
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString text;
    if (exponent < 0) {
        // 2/3 gives "6.666667e-01", exponent −1, and so "0." + "" + "6666667" = "0.6666667".
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (digits.size() <= exponent + 1) {
        // 1000/1 gives digits "1" and exponent 3, so "1" + "000" = "1000".
        text = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        // 7/3 gives "2" + "." + "333333".
        text = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
    }
    // A negative zero comes out as "0", not "-0".
    if (negative && text != QLatin1String("0"))
        text.prepend(QLatin1Char('-'));
    return text;
}

std::optional<int> scorePercent(int right, int wrong)
{
    const int answered = right + wrong;
    // No answers at all, 0 + 0, gives nothing rather than a division by zero.
    if (answered == 0)
        return std::nullopt;
    const double share = double(right) / double(answered) * 100.0;
    const double below = std::floor(share);
    const double fraction = share - below;
    // 7 right and 3 wrong give 70.0 and so 70; 1 right and 2 wrong give 33.33… and so 33; an exact
    // half goes up only from an odd integer part.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return int(below) + 1;
    return int(below);
}

QString scoreText(int right, int wrong)
{
    const std::optional<int> percent = scorePercent(right, wrong);
    if (!percent)
        return QStringLiteral("解答した問題はありませんでした");
    return QStringLiteral("正解率＝%1％でした").arg(*percent);
}

} // namespace brenquist
