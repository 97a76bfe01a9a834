// The drill's arithmetic without a window: expected answer texts, operand
// draws, problem texts and the score line's rounding.

#include "drill/drillmath.h"

#include <QTest>

using namespace brenquist;

// Each slot checks one pure function of the drill's arithmetic against fixed inputs.
class TestDrillMath final : public QObject
{
    Q_OBJECT

private slots:
    void answerText_data();
    void answerText();
    void singleTextHasNoExponent_data();
    void singleTextHasNoExponent();
    void subtractionPutsLargerFirst_data();
    void subtractionPutsLargerFirst();
    void problemText();
    void drawOperandReachesBothEnds_data();
    void drawOperandReachesBothEnds();
    void randomStaysBelowOne();
    void score_data();
    void score();
};

void TestDrillMath::answerText_data()
{
    QTest::addColumn<QChar>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("expected");

    // Quotients come out as single-precision text: at most seven significant digits, a leading
    // zero before the point, and no trailing zeros, so 10/4 is "2.5" and 6/3 is "2".
    QTest::newRow("7/3") << QChar('/') << 7 << 3 << "2.333333";
    QTest::newRow("2/3 below one") << QChar('/') << 2 << 3 << "0.6666667";
    QTest::newRow("10/4") << QChar('/') << 10 << 4 << "2.5";
    QTest::newRow("6/3 even") << QChar('/') << 6 << 3 << "2";
    QTest::newRow("1000/7") << QChar('/') << 1000 << 7 << "142.8571";
    // 3/997 keeps seven significant digits after its leading zeros: "0.003009027".
    QTest::newRow("3/997") << QChar('/') << 3 << 997 << "0.003009027";
    QTest::newRow("1/1000 smallest") << QChar('/') << 1 << 1000 << "0.001";
    QTest::newRow("1000/1 largest") << QChar('/') << 1000 << 1 << "1000";
    QTest::newRow("999/1000") << QChar('/') << 999 << 1000 << "0.999";
    QTest::newRow("sum") << QChar('+') << 12 << 7 << "19";
    QTest::newRow("largest sum") << QChar('+') << 1000 << 1000 << "2000";
    QTest::newRow("difference") << QChar('-') << 12 << 7 << "5";
    QTest::newRow("equal difference") << QChar('-') << 7 << 7 << "0";
    QTest::newRow("product") << QChar('*') << 9 << 8 << "72";
    // 249500 is beyond the 16-bit range, so the product must not wrap.
    QTest::newRow("product beyond 16 bits") << QChar('*') << 500 << 499 << "249500";
    QTest::newRow("largest product") << QChar('*') << 1000 << 1000 << "1000000";
}

void TestDrillMath::answerText()
{
    QFETCH(QChar, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, expected);
    QCOMPARE(brenquist::answerText(operation, Problem{a, b}), expected);
}

void TestDrillMath::singleTextHasNoExponent_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    // No exponent notation: 0.00001 is written out in full.
    QTest::newRow("tiny") << 0.00001f << "0.00001";
    // 123456789 has no exact float; the nearest, 123456792, is shown to seven significant digits
    // and padded with zeros: "123456800".
    QTest::newRow("huge") << 123456789.0f << "123456800";
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
}

void TestDrillMath::singleTextHasNoExponent()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(singleText(value), expected);
}

void TestDrillMath::subtractionPutsLargerFirst_data()
{
    QTest::addColumn<QChar>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    // Only '-' reorders, so the difference is never negative; '+' and '/' keep a and b as given.
    QTest::newRow("- swaps") << QChar('-') << 3 << 9 << 9 << 3;
    QTest::newRow("- keeps") << QChar('-') << 9 << 3 << 9 << 3;
    QTest::newRow("- equal") << QChar('-') << 4 << 4 << 4 << 4;
    QTest::newRow("+ keeps order") << QChar('+') << 3 << 9 << 3 << 9;
    QTest::newRow("/ keeps order") << QChar('/') << 3 << 9 << 3 << 9;
}

void TestDrillMath::subtractionPutsLargerFirst()
{
    QFETCH(QChar, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, first);
    QFETCH(int, second);
    const Problem problem = arrangeOperands(operation, a, b);
    QCOMPARE(problem.operandA, first);
    QCOMPARE(problem.operandB, second);
}

void TestDrillMath::problemText()
{
    // Problem texts take the form "(number)..a op b=".
    QCOMPARE(brenquist::problemText(3, {12, 7}, QLatin1Char('-')), QStringLiteral("(3)..12-7="));
    QCOMPARE(brenquist::problemText(5, {14, 9}, QLatin1Char('/')), QStringLiteral("(5)..14/9="));
}

void TestDrillMath::drawOperandReachesBothEnds_data()
{
    QTest::addColumn<int>("maxNumber");
    QTest::newRow("10") << 10;
    QTest::newRow("1000") << 1000;
    QTest::newRow("stored 7") << 7;
}

void TestDrillMath::drawOperandReachesBothEnds()
{
    QFETCH(int, maxNumber);
    // 1 − 2⁻²⁴ is the largest float below 1, the top of what the random source returns.
    const float belowOne = 1.0f - 1.0f / float(1 << 24);
    // The results fit int(maxNumber × r) + 1: r = 0 gives 1, r just below 1 gives maxNumber, and r
    // = 0.5 with maxNumber 7 gives 3 + 1 = 4.
    QCOMPARE(drawOperand(maxNumber, 0.0f), 1);
    QCOMPARE(drawOperand(maxNumber, belowOne), maxNumber);
    QCOMPARE(drawOperand(maxNumber, 0.5f), maxNumber / 2 + 1);
}

void TestDrillMath::randomStaysBelowOne()
{
    DrillRandom random;
    float lowest = 1.0f;
    float highest = 0.0f;
    // Every one of 200000 draws must lie in [0, 1).
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Spread over the whole interval, not stuck in a corner of it.
    QVERIFY(lowest < 0.001f);
    QVERIFY(highest > 0.999f);
}

void TestDrillMath::score_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("line");

    QTest::newRow("7 of 10") << 7 << 3 << "正解率＝70％でした";
    // Halves round to even: 1/8 is 12.5% and gives 12, 3/8 is 37.5% and gives 38, 5/8 is 62.5% and
    // gives 62.
    QTest::newRow("1 of 8, half to even down") << 1 << 7 << "正解率＝12％でした";
    QTest::newRow("3 of 8, half to even up") << 3 << 5 << "正解率＝38％でした";
    QTest::newRow("5 of 8, half to even down") << 5 << 3 << "正解率＝62％でした";
    QTest::newRow("2 of 3") << 2 << 1 << "正解率＝67％でした";
    QTest::newRow("1 of 3") << 1 << 2 << "正解率＝33％でした";
    QTest::newRow("none right") << 0 << 4 << "正解率＝0％でした";
    QTest::newRow("all right") << 100 << 0 << "正解率＝100％でした";
    // With no answers at all the line gives no percentage.
    QTest::newRow("nothing answered") << 0 << 0 << "解答した問題はありませんでした";
}

void TestDrillMath::score()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, line);
    QCOMPARE(scoreText(right, wrong), line);
}

QTEST_GUILESS_MAIN(TestDrillMath)
#include "tst_math.moc"
