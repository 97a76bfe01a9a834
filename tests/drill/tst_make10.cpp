// The make-10 search against its known results and, over all 10,000 digit
// sets, against a second, plainly written enumeration with reduced fractions.

#include "drill/make10.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <string>

using brenquist::MakeTenResult;
using brenquist::searchMakeTen;

namespace {

// The text must have at least four characters. digitValue also reads full-width digits, which
// digitsOf is not given here because the expected rows use ASCII.
std::array<int, 4> digitsOf(const QString &text)
{
    return {text[0].digitValue(), text[1].digitValue(), text[2].digitValue(), text[3].digitValue()};
}

// A fraction for the reference evaluation, in 64 bits and never reduced
// (single digits keep every term far from overflow).
struct Ratio
{
    long long num = 0;
    long long den = 1;

    // The denominator is kept positive by moving the sign to the numerator, so of(3, -4) gives
    // -3/4.
    static Ratio of(long long n, long long d) { return d < 0 ? Ratio{-n, -d} : Ratio{n, d}; }
    // The test works without reducing the fraction: 20/2 counts as ten because 20 == 10*2.
    bool isTen() const { return num == 10 * den; }
};

// The sum is found by cross-multiplying without reducing, so 1/2 + 1/3 gives (3+2)/6.
Ratio operator+(Ratio a, Ratio b) { return Ratio::of(a.num * b.den + b.num * a.den, a.den * b.den); }
Ratio operator-(Ratio a, Ratio b) { return Ratio::of(a.num * b.den - b.num * a.den, a.den * b.den); }
Ratio operator*(Ratio a, Ratio b) { return Ratio::of(a.num * b.num, a.den * b.den); }

// Evaluates an expression text "d?d?d?d" by precedence: products and
// quotients first, then sums and differences left to right. False when a
// division by zero occurs.
bool referenceValue(const std::string &text, Ratio &value)
{
    // A four-digit text has three operators, so there are at most four terms with three joins
    // between them.
    Ratio terms[4];
    char joins[3];
    int joinCount = 0;
    Ratio term = Ratio::of(text[0] - '0', 1);
    // Each step reads an operator at an odd position and the digit after it.
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const char op = text[i];
        const int digit = text[i + 1] - '0';
        if (op == '*') {
            term = term * Ratio::of(digit, 1);
        } else if (op == '/') {
            // A zero divisor rejects the whole text, even when the term would end up zero or the
            // rest sums to ten, as with 9+1+0/0.
            if (digit == 0)
                return false;
            // Dividing by a digit is done as multiplying by 1/digit.
            term = term * Ratio::of(1, digit);
        } else {
            // A + or - closes the current term and starts a new one with the next digit.
            terms[joinCount] = term;
            joins[joinCount++] = op;
            term = Ratio::of(digit, 1);
        }
    }
    terms[joinCount] = term;
    value = terms[0];
    for (int i = 0; i < joinCount; ++i)
        value = joins[i] == '+' ? value + terms[i + 1] : value - terms[i + 1];
    return true;
}

// Every expression in enumeration order: positions in lexicographic
// permutation order, then operator triples with the first varying slowest.
MakeTenResult referenceSearch(const std::array<int, 4> &digits)
{
    MakeTenResult result;
    // Repeated digits give equal texts from different position orders. Each one counts as a hit
    // but is listed only once, where it first appears.
    QSet<QString> seen;
    std::array<int, 4> positions = {0, 1, 2, 3};
    static const char ops[] = "+-*/";
    // Starting from the sorted order 0,1,2,3 lets next_permutation visit all 24 orders. For 5555,
    // each order yields the same 7 texts, so there are 168 hits but only 7 lines.
    do {
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                for (int c = 0; c < 4; ++c) {
                    const std::string text = {char('0' + digits[positions[0]]), ops[a],
                                              char('0' + digits[positions[1]]), ops[b],
                                              char('0' + digits[positions[2]]), ops[c],
                                              char('0' + digits[positions[3]])};
                    Ratio value;
                    if (!referenceValue(text, value) || !value.isTen())
                        continue;
                    ++result.hits;
                    const QString line = QString::fromLatin1(text.c_str());
                    if (!seen.contains(line)) {
                        seen.insert(line);
                        result.lines.append(line);
                    }
                }
            }
        }
    } while (std::next_permutation(positions.begin(), positions.end()));
    return result;
}

} // namespace

// The search is checked against fixed tables, against referenceSearch for every possible input,
// and separately through parseFourDigits.
class TestMakeTen final : public QObject
{
    Q_OBJECT

private slots:
    void knownResults_data();
    void knownResults();
    void containsAndLacks_data();
    void containsAndLacks();
    void sameLinesInAnotherOrder();
    void allInputsMatchReference();
    void inputRule_data();
    void inputRule();
};

void TestMakeTen::knownResults_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("hits"); // -1: not checked
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<QString>("last");

    QTest::newRow("1234") << "1234" << -1 << 80
                          << QStringList{"1+2+3+4", "1*2*3+4", "1+2+4+3", "1+3+2+4", "1*3*2+4", "1+3+4+2"}
                          << "4*3-2/1";
    QTest::newRow("5555 keeps first appearances")
        << "5555" << 168 << 7
        << QStringList{"5+5+5-5", "5+5-5+5", "5+5*5/5", "5+5/5*5", "5-5+5+5", "5*5/5+5", "5/5*5+5"}
        << "5/5*5+5";
    QTest::newRow("2222") << "2222" << -1 << 2 << QStringList{"2+2*2*2", "2*2*2+2"} << "2*2*2+2";
    QTest::newRow("3333") << "3333" << -1 << 2 << QStringList{"3*3+3/3", "3/3+3*3"} << "3/3+3*3";
    QTest::newRow("1111 impossible") << "1111" << 0 << 0 << QStringList{} << QString();
    QTest::newRow("0000 impossible") << "0000" << 0 << 0 << QStringList{} << QString();
    QTest::newRow("9999 impossible") << "9999" << 0 << 0 << QStringList{} << QString();
    QTest::newRow("1337 impossible") << "1337" << 0 << 0 << QStringList{} << QString();
    QTest::newRow("3478 impossible") << "3478" << 0 << 0 << QStringList{} << QString();
    QTest::newRow("1199 needs brackets") << "1199" << 0 << 0 << QStringList{} << QString();
    QTest::newRow("1900") << "1900" << -1 << 46 << QStringList{"1+9+0+0", "1+9+0-0", "1+9+0*0", "1+9-0+0"}
                          << QString();
    QTest::newRow("1119") << "1119" << 270 << 45 << QStringList{} << QString();
    QTest::newRow("0128 the most lines") << "0128" << -1 << 90 << QStringList{} << QString();
    QTest::newRow("4321 follows entry order")
        << "4321" << -1 << 80 << QStringList{"4+3+2+1", "4+3*2*1", "4+3*2/1"} << QString();
}

void TestMakeTen::knownResults()
{
    QFETCH(QString, digits);
    QFETCH(int, hits);
    QFETCH(int, lineCount);
    QFETCH(QStringList, head);
    QFETCH(QString, last);

    const MakeTenResult result = searchMakeTen(digitsOf(digits));
    QCOMPARE(result.lines.size(), lineCount);
    // An empty last value skips the last-line check, and head is compared only over its own
    // length.
    if (hits >= 0)
        QCOMPARE(result.hits, hits);
    QCOMPARE(result.lines.mid(0, head.size()), head);
    if (!last.isEmpty())
        QCOMPARE(result.lines.last(), last);
    // When there are no lines, the hit count must be zero as well.
    if (lineCount == 0)
        QCOMPARE(result.hits, 0);
}

void TestMakeTen::containsAndLacks_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("present");

    // Texts with 0/0 never appear, even where the other terms would sum to ten.
    QTest::newRow("1900 never divides by 0") << "1900" << "1+9+0/0" << false;
    QTest::newRow("1900 not 0/0 at the end either") << "1900" << "9+1+0/0" << false;
    // Zero may be divided: 0/8 is 0, so 2*5+0/8 is ten.
    QTest::newRow("2580 divides 0 by 8") << "2580" << "2*5+0/8" << true;
    QTest::newRow("1234 mixes / and *") << "1234" << "4*3-2/1" << true;
}

void TestMakeTen::containsAndLacks()
{
    QFETCH(QString, digits);
    QFETCH(QString, line);
    QFETCH(bool, present);
    QCOMPARE(searchMakeTen(digitsOf(digits)).lines.contains(line), present);
}

void TestMakeTen::sameLinesInAnotherOrder()
{
    QStringList forward = searchMakeTen({1, 2, 3, 4}).lines;
    QStringList backward = searchMakeTen({4, 3, 2, 1}).lines;
    // Changing the digit order changes the order of the lines but not which lines there are.
    QVERIFY(forward != backward);
    forward.sort();
    backward.sort();
    QCOMPARE(backward, forward);
}

void TestMakeTen::allInputsMatchReference()
{
    qsizetype mostLines = 0;
    for (int n = 0; n < 10000; ++n) {
        // n is split into its four decimal digits with leading zeros kept, so 47 gives 0,0,4,7.
        const std::array<int, 4> digits = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
        const MakeTenResult result = searchMakeTen(digits);
        const MakeTenResult expected = referenceSearch(digits);
        // The line order and the hit count must match exactly, not just the set of lines.
        if (result.lines != expected.lines || result.hits != expected.hits) {
            QFAIL(qPrintable(QStringLiteral("%1: got %2 lines / %3 hits, expected %4 / %5")
                                 .arg(n, 4, 10, QLatin1Char('0'))
                                 .arg(result.lines.size())
                                 .arg(result.hits)
                                 .arg(expected.lines.size())
                                 .arg(expected.hits)));
        }
        // No line repeats, and every line is exactly 10.
        QCOMPARE(QSet<QString>(result.lines.begin(), result.lines.end()).size(), result.lines.size());
        for (const QString &line : result.lines) {
            Ratio value;
            QVERIFY(referenceValue(line.toStdString(), value));
            QVERIFY2(value.isTen(), qPrintable(line));
        }
        // Each line comes from at least one hit, so there can never be fewer hits than lines.
        QVERIFY(result.hits >= result.lines.size());
        mostLines = std::max(mostLines, result.lines.size());
    }
    // Over all 10,000 inputs, the largest line count is 90, the count the 0128 row expects.
    QCOMPARE(mostLines, qsizetype(90));
}

void TestMakeTen::inputRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("digits");

    QTest::newRow("four digits") << "1234" << true << "1234";
    QTest::newRow("four zeros") << "0000" << true << "0000";
    QTest::newRow("full-width digits") << "０１２８" << true << "0128";
    QTest::newRow("mixed widths") << "1２3４" << true << "1234";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("three digits") << "123" << false << "";
    QTest::newRow("five digits") << "12345" << false << "";
    QTest::newRow("letter") << "12a4" << false << "";
    QTest::newRow("minus sign") << "-123" << false << "";
    QTest::newRow("decimal point") << "1.23" << false << "";
    QTest::newRow("leading space") << " 123" << false << "";
    // Numeric characters from other scripts and superscripts are refused; the accepted rows use
    // ASCII or full-width digits.
    QTest::newRow("other script's digits") << "١٢٣٤" << false << "";
    QTest::newRow("superscript digit") << "123²" << false << "";
}

void TestMakeTen::inputRule()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, digits);
    // The result is an optional that is empty on rejection and otherwise holds the four digit
    // values.
    const auto parsed = brenquist::parseFourDigits(text);
    QCOMPARE(parsed.has_value(), accepted);
    if (accepted)
        QCOMPARE(*parsed, digitsOf(digits));
}

QTEST_GUILESS_MAIN(TestMakeTen)
#include "tst_make10.moc"
