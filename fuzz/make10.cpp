// The make-10 window's input rule and the search behind it. Every line the
// search reports is checked with exact fractions: its digits are the four
// given, in some order, and its value is 10.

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

// "d?d?d?d" with * and / before + and -, left to right.
bool worthTen(const QString &line, std::array<int, 4> &digits)
{
    if (line.size() != 7)
        return false;
    QList<Fraction> terms;
    QList<QChar> ops;
    for (int i = 0; i < 7; i += 2) {
        if (!line[i].isDigit())
            return false;
        digits[i / 2] = line[i].digitValue();
        const Fraction value{digits[i / 2], 1};
        if (i > 0 && (line[i - 1] == u'*' || line[i - 1] == u'/')) {
            if (line[i - 1] == u'/' && digits[i / 2] == 0)
                return false;
            terms.back() = apply(terms.back(), line[i - 1], value);
        } else {
            if (i > 0)
                ops.append(line[i - 1]);
            terms.append(value);
        }
    }
    Fraction sum = terms[0];
    for (int j = 0; j < ops.size(); ++j) {
        if (ops[j] != u'+' && ops[j] != u'-')
            return false;
        sum = apply(sum, ops[j], terms[j + 1]);
    }
    return sum.den != 0 && sum.num == 10 * sum.den;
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
        for (int o = 0; o < 64; ++o) {
            QString line;
            for (int i = 0; i < 4; ++i) {
                if (i > 0)
                    line += QLatin1Char(ops[(o >> (2 * (i - 1))) & 3]);
                line += QChar(u'0' + digits[order[i]]);
            }
            std::array<int, 4> used{};
            if (worthTen(line, used)) {
                ++hits;
                worth.insert(line);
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
