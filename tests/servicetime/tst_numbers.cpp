// The leading-number reader and the "#.#0" figure formatter: every form of
// number the reader takes, the texts that must read as 0, and the rounding
// and zero rules of the figure.

#include "common/numbers.h"

#include <QTest>

#include <limits>

// Checks common::leadingNumber and common::formatHashDotHashZero against tables of inputs and
// expected results, with no QApplication behind them.
class NumbersTest final : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberOutOfRange_data();
    void leadingNumberOutOfRange();
    void formatHashDotHashZero_data();
    void formatHashDotHashZero();
};

// Each row pairs a text with the double that leadingNumber must return, and pins down where
// reading stops: "1.2.3" reads 1.2 because the second point ends the number, and "1e 2" reads 100
// because the blank is dropped before the exponent digits.
void NumbersTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Plain decimals and what may follow them.
    QTest::newRow("digits") << "12" << 12.0;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("comma ends the number") << "1,234" << 1.0;
    QTest::newRow("0x is not hexadecimal") << "0x10" << 0.0;
    // The value is larger than a signed 64-bit integer holds (about 9.22e18), so the reader has to
    // give the nearest double rather than a wrapped integer.
    QTest::newRow("twenty digits") << "12345678901234567890" << 12345678901234567890.0;

    // Blanks, tabs and line feeds vanish anywhere; other spacing does not.
    QTest::newRow("leading blanks") << "   45" << 45.0;
    QTest::newRow("blanks inside") << "1 2 3" << 123.0;
    QTest::newRow("tab and line feed") << "\t7\n5" << 75.0;
    // Only blank, tab and line feed are dropped; a carriage return ends the number, so "1\r2"
    // reads 1.
    QTest::newRow("carriage return ends") << "1\r2" << 1.0;
    // U+3000 is the ideographic space; it is not skipped, so the text starts with a non-number and
    // reads 0.
    QTest::newRow("full-width blank is no blank") << "\u300012" << 0.0;
    QTest::newRow("only blanks") << " \t\n " << 0.0;

    // Signs.
    QTest::newRow("plus") << "+5" << 5.0;
    QTest::newRow("minus") << "-5" << -5.0;
    // The blank between the sign and the digits is dropped like any other, giving -30; a second
    // sign, as in the next two rows, makes the whole text read 0.
    QTest::newRow("minus blank digits") << "- 30" << -30.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("plus minus") << "+-5" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;

    // The decimal mark.
    QTest::newRow("fraction") << "1.5" << 1.5;
    QTest::newRow("no whole part") << ".5" << 0.5;
    QTest::newRow("point at end") << "5." << 5.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("minus point") << "-.25" << -0.25;
    QTest::newRow("point alone") << "." << 0.0;
    // U+FF0E, the full-width full stop, is an ordinary non-number character, so reading stops
    // after the 1.
    QTest::newRow("full-width point ends") << "1\uFF0E5" << 1.0;

    // Exponents.
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent upper plus") << "1E+3" << 1000.0;
    QTest::newRow("exponent negative") << "2.5e-1" << 0.25;
    // D and d mark an exponent just as E and e do: 1D2 is 1 × 10^2 = 100.
    QTest::newRow("exponent D") << "1D2" << 100.0;
    QTest::newRow("exponent d") << "3d1" << 30.0;
    // An exponent mark with no digits after it is ignored rather than spoiling the number, so "1e"
    // reads 1 and "7e+" reads 7.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign only") << "7e+" << 7.0;
    QTest::newRow("exponent then letters") << "2e1x" << 20.0;
    QTest::newRow("exponent with blank") << "1e 2" << 100.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;

    // Hexadecimal and octal.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex lower case") << "&hff" << 255.0;
    QTest::newRow("hex four digits") << "&HFFFF" << 65535.0;
    // Nine hex digits give 2^32 = 4294967296, so hex results are not limited to 32 bits.
    QTest::newRow("hex nine digits") << "&H100000000" << 4294967296.0;
    QTest::newRow("hex no digits") << "&H" << 0.0;
    QTest::newRow("hex bad digit") << "&HG1" << 0.0;
    // Reading stops at the first character that is not a digit of the base, and hex takes no
    // fraction, so both &H1G and &H1.8 read 1.
    QTest::newRow("hex then letters") << "&H1G" << 1.0;
    QTest::newRow("hex with blank") << "& H 10" << 16.0;
    QTest::newRow("hex no point") << "&H1.8" << 1.0;
    // A sign is taken only before a decimal number; before &H the whole text reads 0.
    QTest::newRow("sign before hex") << "-&H10" << 0.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal lower case") << "&o777" << 511.0;
    // 8 is not an octal digit: &O78 reads 7 and &O8 reads 0.
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("octal no digits") << "&O8" << 0.0;
    QTest::newRow("ampersand other") << "&X1" << 0.0;
    QTest::newRow("ampersand digits") << "&17" << 0.0;

    // Full-width digits are not digits.
    QTest::newRow("full-width digits") << "\uFF11\uFF12" << 0.0;
    QTest::newRow("digit then full-width") << "1\uFF12" << 1.0;
    QTest::newRow("full-width minus") << "\uFF0D5" << 0.0;
    QTest::newRow("other script digits") << "\u0661\u0662" << 0.0;
}

void NumbersTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(common::leadingNumber(text), expected);
}

void NumbersTest::leadingNumberOutOfRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    constexpr double inf = std::numeric_limits<double>::infinity();
    // Overflow gives an infinity of the input's sign, and underflow gives 0.
    QTest::newRow("overflow") << "1e400" << inf;
    QTest::newRow("negative overflow") << "-9e999" << -inf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    // 300 hex digits are about 16^300 = 2^1200, beyond the largest double (just under 2^1024), so
    // the result overflows to positive infinity.
    QTest::newRow("very long hex") << "&H" + QString(300, u'F') << inf;
}

void NumbersTest::leadingNumberOutOfRange()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = common::leadingNumber(text);
    // An infinite expectation is checked by sign alone, and the value read is printed on failure.
    if (std::isinf(expected))
        QVERIFY2(std::isinf(value) && (value > 0) == (expected > 0), qPrintable(QString::number(value)));
    else
        QCOMPARE(value, expected);
}

// Each row pairs a double with its text: always two decimals, no leading zero below 1, and no
// thousands separators.
void NumbersTest::formatHashDotHashZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << ".00";
    // Negative zero shows no sign.
    QTest::newRow("negative zero") << -0.0 << ".00";
    QTest::newRow("minutes only") << 0.45 << ".45";
    QTest::newRow("hours and minutes") << 8.15 << "8.15";
    QTest::newRow("tenths only") << 12.3 << "12.30";
    QTest::newRow("hundredths only") << 12.05 << "12.05";
    QTest::newRow("whole hours") << 3.0 << "3.00";
    QTest::newRow("fraction of hours") << 1.8 << "1.80";
    QTest::newRow("no separators") << 1234567.0 << "1234567.00";
    QTest::newRow("huge") << 1e20 << "100000000000000000000.00";

    // Rounding to hundredths: halves away from zero as the figure reads, not
    // as it happens to be stored (1.305 and 2.675 lie just below the half).
    QTest::newRow("half up") << 1.305 << "1.31";
    QTest::newRow("half up stored low") << 2.675 << "2.68";
    QTest::newRow("below half") << 1.304 << "1.30";
    // Rounding can carry into the whole part: 0.995 becomes 1.00, and 9.999 becomes 10.00.
    QTest::newRow("carry into whole part") << 0.995 << "1.00";
    QTest::newRow("carry through nines") << 9.999 << "10.00";
    // 0.005 is the smallest value that still shows as nonzero.
    QTest::newRow("smallest shown") << 0.005 << ".01";
    QTest::newRow("rounds to zero") << 0.004 << ".00";
    QTest::newRow("tiny") << 1e-300 << ".00";

    QTest::newRow("negative minutes") << -0.45 << "-.45";
    QTest::newRow("negative hours") << -2.7 << "-2.70";
    QTest::newRow("negative half") << -1.305 << "-1.31";
    // A negative value that rounds to zero loses its sign, matching the negative-zero row.
    QTest::newRow("negative rounds to zero") << -0.004 << ".00";

    // Infinities and NaN give fixed signs instead of digits.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "∞";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "-∞";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "？";
}

void NumbersTest::formatHashDotHashZero()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(common::formatHashDotHashZero(value), expected);
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
