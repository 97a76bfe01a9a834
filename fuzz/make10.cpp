// The make-10 window's input rule and the search behind it. The search must
// report exactly the expressions that an independent evaluation with exact
// fractions finds worth 10, each once, and count every hit.

#include "harness.h"

#include "drill/make10.h"

#include <QSet>

#include <algorithm>

namespace {

struct Fraction
{
    long long num;
    long long den;
};

Fraction apply(Fraction a, QChar op, Fraction b)
{
    switch (op.unicode()) {
    case '+':
        return {a.num * b.den + b.num * a.den, a.den * b.den};
    case '-':
        return {a.num * b.den - b.num * a.den, a.den * b.den};
    case '*':
        return {a.num * b.num, a.den * b.den};
    default: // '/'
        return {a.num * b.den, a.den * b.num};
    }
}

// Digits x0..x3 joined by the operators op0..op2 ('+', '-', '*', '/'),
// with * and / before + and -, left to right: exactly 10?
bool worthTen(const std::array<int, 4> &x, const std::array<char, 3> &op)
{
    Fraction terms[4] = {{x[0], 1}};
    char joins[3];
    int count = 1;
    for (int i = 1; i < 4; ++i) {
        if (op[i - 1] == '*' || op[i - 1] == '/') {
            if (op[i - 1] == '/' && x[i] == 0)
                return false;
            terms[count - 1] = apply(terms[count - 1], QLatin1Char(op[i - 1]), {x[i], 1});
        } else {
            joins[count - 1] = op[i - 1];
            terms[count++] = {x[i], 1};
        }
    }
    Fraction sum = terms[0];
    for (int j = 1; j < count; ++j)
        sum = apply(sum, QLatin1Char(joins[j - 1]), terms[j]);
    return sum.num == 10 * sum.den;
}

QString lineText(const std::array<int, 4> &x, const std::array<char, 3> &op)
{
    QString line;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            line += QLatin1Char(op[i - 1]);
        line += QChar(u'0' + x[i]);
    }
    return line;
}

void checkSearch(const std::array<int, 4> &digits)
{
    const brenquist::MakeTenResult result = brenquist::searchMakeTen(digits);
    const QSet<QString> listed(result.lines.begin(), result.lines.end());
    FUZZ_CHECK(listed.size() == result.lines.size());

    // Every one of the 24 x 64 expressions, tried one by one.
    QSet<QString> worth;
    int hits = 0;
    std::array<int, 4> order = {0, 1, 2, 3};
    const char ops[4] = {'+', '-', '*', '/'};
    do {
        const std::array<int, 4> x = {digits[order[0]], digits[order[1]], digits[order[2]], digits[order[3]]};
        for (int o = 0; o < 64; ++o) {
            const std::array<char, 3> op = {ops[o & 3], ops[(o >> 2) & 3], ops[(o >> 4) & 3]};
            if (worthTen(x, op)) {
                ++hits;
                worth.insert(lineText(x, op));
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
    FUZZ_CHECK(listed == worth);
    FUZZ_CHECK(result.hits == hits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The digit box's text, as anything a user could type or paste.
    const QString typed = fuzzing::utf16(data, size);
    const std::optional<std::array<int, 4>> digits = brenquist::parseFourDigits(typed);
    if (digits) {
        FUZZ_CHECK(typed.size() == 4);
        for (int d : *digits)
            FUZZ_CHECK(d >= 0 && d <= 9);
        checkSearch(*digits);
    }
    // The search on the first four bytes as digits, whatever the rule says.
    if (size >= 4)
        checkSearch({data[0] % 10, data[1] % 10, data[2] % 10, data[3] % 10});
    return 0;
}
