// The menu's colour rotation on its own: which colours each tick paints and
// which step comes next, counted tick by tick.

#include "launcher/rotation.h"

#include <QTest>

using tollimark::ColourRotation;

using Colours = ColourRotation::Colours;
Q_DECLARE_METATYPE(Colours)

namespace {

constexpr std::uint32_t P = 0xFFB9FF, C = 0xB9FFFF, Y = 0xFFFFB9, B = 0xB9B9FF;

} // namespace

class TestRotation final : public QObject
{
    Q_OBJECT
private slots:
    void designColours();
    void ticks_data();
    void ticks();
    void eachColourMovesOnOneButton();
};

void TestRotation::designColours()
{
    // The fourth step's arrangement in the lighter design tones, and no
    // tick has run yet.
    QCOMPARE(ColourRotation::designColours(), (Colours{0xFFC0FF, 0xC0FFFF, 0xFFFFC0, 0xC0C0FF}));
    QCOMPARE(ColourRotation().step(), 1);
}

void TestRotation::ticks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Colours>("colours"); // painted by the last of `count` ticks
    QTest::addColumn<int>("step");        // the step after it
    QTest::newRow("first tick") << 1 << Colours{C, Y, B, P} << 2;
    QTest::newRow("second tick") << 2 << Colours{Y, B, P, C} << 3;
    QTest::newRow("third tick") << 3 << Colours{B, P, C, Y} << 4;
    QTest::newRow("fourth tick") << 4 << Colours{P, C, Y, B} << 5;
    QTest::newRow("fifth tick: 5 turns back into 1") << 5 << Colours{C, Y, B, P} << 2;
    QTest::newRow("eighth tick") << 8 << Colours{P, C, Y, B} << 5;
    QTest::newRow("ninth tick") << 9 << Colours{C, Y, B, P} << 2;
    QTest::newRow("a hundred and second tick") << 102 << Colours{Y, B, P, C} << 3;
}

void TestRotation::ticks()
{
    QFETCH(int, count);
    QFETCH(Colours, colours);
    QFETCH(int, step);
    ColourRotation rotation;
    Colours painted{};
    for (int i = 0; i < count; ++i)
        painted = rotation.tick();
    QCOMPARE(painted, colours);
    QCOMPARE(rotation.step(), step);
}

void TestRotation::eachColourMovesOnOneButton()
{
    // Every tick each button takes what the next button (1, 2, 3, 4, 1)
    // had; the first tick does so from the design arrangement's hues.
    ColourRotation rotation;
    Colours before = {P, C, Y, B};
    for (int tick = 0; tick < 12; ++tick) {
        const Colours now = rotation.tick();
        for (int button = 0; button < 4; ++button)
            QCOMPARE(now[button], before[(button + 1) % 4]);
        before = now;
    }
}

QTEST_APPLESS_MAIN(TestRotation)
#include "tst_rotation.moc"
