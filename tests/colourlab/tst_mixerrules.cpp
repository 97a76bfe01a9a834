// The mixer's rules without a window: the bars and swatches setting the
// colour, what a pointer move shows, and what a picked colour does.

#include "colourlab/colours.h"
#include "colourlab/mixer.h"

#include <QTest>

using namespace veskalind;

class TestMixerRules final : public QObject
{
    Q_OBJECT
private slots:
    void bars_data();
    void bars();
    void swatches_data();
    void swatches();
    void pointerStep_data();
    void pointerStep();
    void picked_data();
    void picked();
};

void TestMixerRules::bars_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("inverse");
    // A new mixer is black. The inverse is 255 minus each component: (10, 20, 30) gives (245, 235,
    // 225).
    QTest::newRow("new mixer") << -1 << -1 << -1 << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("full red") << 255 << -1 << -1 << QColor(255, 0, 0) << QColor(0, 255, 255);
    QTest::newRow("one bar each") << 10 << 20 << 30 << QColor(10, 20, 30) << QColor(245, 235, 225);
    QTest::newRow("white") << 255 << 255 << 255 << QColor(255, 255, 255) << QColor(0, 0, 0);
}

void TestMixerRules::bars()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QColor, colour);
    QFETCH(QColor, inverse);
    // -1: that bar is not moved.
    Mixer mixer;
    if (red >= 0)
        mixer.setRed(red);
    if (green >= 0)
        mixer.setGreen(green);
    if (blue >= 0)
        mixer.setBlue(blue);
    QCOMPARE(mixer.colour(), colour);
    QCOMPARE(mixer.inverse(), inverse);
    // The component getters must agree with colour(), whichever bars were moved.
    QCOMPARE(mixer.red(), colour.red());
    QCOMPARE(mixer.green(), colour.green());
    QCOMPARE(mixer.blue(), colour.blue());
}

void TestMixerRules::swatches_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    // Indexes count from 0, while the row names count swatches from 1.
    QTest::newRow("swatch 1 black") << 0 << QColor(0, 0, 0);
    QTest::newRow("swatch 2 blue") << 1 << QColor(0, 0, 255);
    QTest::newRow("swatch 8 white") << 7 << QColor(255, 255, 255);
    QTest::newRow("swatch 9 pink") << 8 << QColor(255, 125, 150);
    QTest::newRow("swatch 10 lilac") << 9 << QColor(0x96, 0x7D, 0xFF);
    QTest::newRow("swatch 11 dark green") << 10 << QColor(0, 125, 0);
    QTest::newRow("swatch 12 salmon pink") << 11 << QColor(255, 150, 125);
}

void TestMixerRules::swatches()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    Mixer mixer;
    mixer.setRed(7); // a colour before the click, which the click replaces whole
    mixer.setBlue(200);
    // applySwatch returns the swatch by reference, and its components are the values the bars are
    // set to.
    const Swatch &swatch = mixer.applySwatch(index);
    QCOMPARE(mixer.colour(), colour);
    // The bars go where the swatch's components are.
    QCOMPARE(QColor(swatch.red, swatch.green, swatch.blue), colour);
}

void TestMixerRules::pointerStep_data()
{
    // buttons is a bit mask: 1 for left, 2 for right, 3 for both. Only the left button alone draws
    // a dot.
    QTest::addColumn<int>("red"); // the mixed colour's red; green and blue 0
    QTest::addColumn<int>("under");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("dot");
    // The caption is the hex text of the number under the pointer, while the colour is the inverse
    // of the mixed colour.
    QTest::newRow("pure red, no button") << 255 << colourNumber(255, 0, 0) << 0 << "FF" << QColor(0, 255, 255) << false;
    QTest::newRow("left button draws") << 255 << colourNumber(255, 0, 0) << 1 << "FF" << QColor(0, 255, 255) << true;
    QTest::newRow("left and right draw nothing") << 255 << colourNumber(255, 0, 0) << 3 << "FF" << QColor(0, 255, 255) << false;
    QTest::newRow("right alone draws nothing") << 0 << 0 << 2 << "0" << QColor(255, 255, 255) << false;
    // The number under the pointer may be a dot's colour, not the mixed one.
    QTest::newRow("over a dot") << 0 << colourNumber(255, 255, 255) << 1 << "FFFFFF" << QColor(255, 255, 255) << true;
}

void TestMixerRules::pointerStep()
{
    QFETCH(int, red);
    QFETCH(int, under);
    QFETCH(int, buttons);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(bool, dot);
    Mixer mixer;
    mixer.setRed(red);
    const PointerStep step = mixer.pointerStep(under, buttons);
    QCOMPARE(step.caption, caption);
    QCOMPARE(step.colour, colour);
    QCOMPARE(step.drawsDot, dot);
}

void TestMixerRules::picked_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("bars");
    QTest::addColumn<QColor>("colour");
    // The caption is the number's hex text, the bars take its components, and the colour is their
    // inverse: #DEBC0A gives bars (222, 188, 10) and colour (33, 67, 245).
    QTest::newRow("pure blue") << colourNumber(0, 0, 255) << "FF0000" << QColor(0, 0, 255) << QColor(255, 255, 0);
    QTest::newRow("#DEBC0A") << colourNumber(0xDE, 0xBC, 0x0A) << "ABCDE" << QColor(222, 188, 10) << QColor(33, 67, 245);
    QTest::newRow("#DE0000") << colourNumber(0xDE, 0, 0) << "DE" << QColor(222, 0, 0) << QColor(33, 255, 255);
    QTest::newRow("black") << 0 << "0" << QColor(0, 0, 0) << QColor(255, 255, 255);
    // Off the picture, the caption shows all eight hex digits, every component reads as 255 so the
    // bars go to white, and the inverse is black.
    QTest::newRow("off the picture") << int(kNoColour) << "FFFFFFFF" << QColor(255, 255, 255) << QColor(0, 0, 0);
}

void TestMixerRules::picked()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QColor, bars);
    QFETCH(QColor, colour);
    // picked is called on the class with no Mixer object, so its result depends only on the number
    // passed.
    const PickedColour picked = Mixer::picked(number);
    QCOMPARE(picked.caption, caption);
    QCOMPARE(QColor(picked.red, picked.green, picked.blue), bars);
    QCOMPARE(picked.colour, colour);
}

// Runs with no application object at all, so Mixer and these colour helpers must work without one.
QTEST_APPLESS_MAIN(TestMixerRules)
#include "tst_mixerrules.moc"
