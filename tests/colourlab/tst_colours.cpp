// Colour numbers and their hex text, as the mixer shows them.

#include "colourlab/colours.h"

#include <QTest>

using namespace veskalind;

class TestColours final : public QObject
{
    Q_OBJECT
private slots:
    void hexTextOfColour_data();
    void hexTextOfColour();
};

// The hex text writes the number with blue as the most significant part and drops leading zeros.
// #DEBC0A is the number 0x0ABCDE, shown as "ABCDE"; pure red is 0xFF, shown as "FF"; black is "0".
void TestColours::hexTextOfColour_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("hex");
    QTest::newRow("black") << 0 << 0 << 0 << "0";
    QTest::newRow("pure red") << 255 << 0 << 0 << "FF";
    QTest::newRow("pure blue") << 0 << 0 << 255 << "FF0000";
    QTest::newRow("#DEBC0A") << 0xDE << 0xBC << 0x0A << "ABCDE";
    QTest::newRow("#DE0000") << 0xDE << 0 << 0 << "DE";
    QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF";
    QTest::newRow("leading zero dropped") << 0x0A << 0x01 << 0 << "10A";
}

void TestColours::hexTextOfColour()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, hex);
    // Checks a round trip: the number built from components equals the one built from a QColor,
    // and redOf, greenOf and blueOf recover each component.
    const std::int32_t number = colourNumber(red, green, blue);
    QCOMPARE(hexText(number), hex);
    QCOMPARE(colourNumber(QColor(red, green, blue)), number);
    QCOMPARE(redOf(number), red);
    QCOMPARE(greenOf(number), green);
    QCOMPARE(blueOf(number), blue);
}

QTEST_GUILESS_MAIN(TestColours)
#include "tst_colours.moc"
