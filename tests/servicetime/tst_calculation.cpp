// The calculator's stages without a window: amounts entered in order, the
// stage they lead to, the totals, what the window is told to show, and which
// buttons may be pressed.

#include "servicetime/calculation.h"

#include <QTest>

using hobrenzel::Calculation;
using Stage = Calculation::Stage;

// Each slot builds its own Calculation, so no row sees presses from another; the class runs with
// no application object, as QTEST_APPLESS_MAIN below sets up.
class CalculationTest final : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void stageTexts_data();
    void stageTexts();
    void enabling_data();
    void enabling();
    void noWayBack();
};

namespace {

// Runs a script of presses: "h<typed>" is the hours 入力, "m<typed>" the
// second button (分, then 入力), "c" is 計算.
void run(Calculation &calculation, const QStringList &presses)
{
    // The first character of a press picks the action and the rest is the typed text; any press
    // not starting with 'h' or 'm', including an empty one, calls calculate().
    for (const QString &press : presses) {
        // For "h" or "m" alone, mid(1) is empty, which is how the script presses a button with an
        // empty box.
        const QString typed = press.mid(1);
        if (press.startsWith(u'h'))
            calculation.enterHours(typed);
        else if (press.startsWith(u'm'))
            calculation.enterMinutes(typed);
        else
            calculation.calculate();
    }
}

} // namespace

void CalculationTest::steps_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<double>("hoursTotal");
    QTest::addColumn<double>("minutesTotal");
    QTest::addColumn<QString>("figure");

    // The figure stays empty until 計算 is pressed, even though the totals already read 0.
    QTest::newRow("at start") << QStringList{} << Stage::Hours << 0.0 << 0.0 << "";
    QTest::newRow("hours added") << QStringList{"h3", "h4"} << Stage::Hours << 7.0 << 0.0 << "";
    QTest::newRow("empty hours add nothing") << QStringList{"h2.5", "h"} << Stage::Hours << 2.5 << 0.0 << "";
    // The first "m" with an empty box only changes the stage; it adds nothing to the minutes.
    QTest::newRow("switch to minutes adds the empty box") << QStringList{"h4", "m"} << Stage::Minutes << 4.0 << 0.0 << "";
    QTest::newRow("minutes added") << QStringList{"h4", "m", "m45", "m30"} << Stage::Minutes << 4.0 << 75.0 << "";
    // 3+4 gives 7 hours and 45+30 gives 75 minutes; calculate carries 60 minutes into an hour, so
    // the totals become 8 and 15 and the figure is "8.15".
    QTest::newRow("3+4 hours, 45+30 minutes")
        << QStringList{"h3", "h4", "m", "m45", "m30", "c"} << Stage::Result << 8.0 << 15.0 << "8.15";
    QTest::newRow("1 hour 70 minutes") << QStringList{"h1", "m", "m70", "c"} << Stage::Result << 2.0 << 10.0 << "2.10";
    // With zero hours the figure has no digit before the point.
    QTest::newRow("minutes only") << QStringList{"m", "m45", "c"} << Stage::Result << 0.0 << 45.0 << ".45";
    QTest::newRow("calculate at once") << QStringList{"c"} << Stage::Result << 0.0 << 0.0 << ".00";
    QTest::newRow("hours only") << QStringList{"h3", "h4", "c"} << Stage::Result << 7.0 << 0.0 << "7.00";
    // The half hour is not turned into minutes: 1.5 hours and 30 minutes read as 1.5 + .30 =
    // "1.80".
    QTest::newRow("fractional hours") << QStringList{"h1.5", "m", "m30", "c"} << Stage::Result << 1.5 << 30.0 << "1.80";
    // Only a leading number counts: "12abc" adds 12 and "abc" adds 0.
    QTest::newRow("12abc and abc") << QStringList{"h12abc", "habc", "m", "m5", "c"} << Stage::Result << 12.0 << 5.0 << "12.05";
    QTest::newRow("full-width digits count 0") << QStringList{"h１２", "m", "m３０", "m15", "c"} << Stage::Result << 0.0 << 15.0 << ".15";
    // -90 minutes carry one hour back: 5 becomes 4 hours and -30 minutes, read as 4 - .30 =
    // "3.70".
    QTest::newRow("negative minutes") << QStringList{"h5", "m", "m-90", "c"} << Stage::Result << 4.0 << -30.0 << "3.70";
    // 1e400 is beyond double, so the hours total is infinite and the figure is the sign "∞".
    QTest::newRow("overflowing hours") << QStringList{"h1e400", "c"} << Stage::Result << qInf() << 0.0 << "∞";
}

void CalculationTest::steps()
{
    QFETCH(QStringList, presses);
    QFETCH(Stage, stage);
    QFETCH(double, hoursTotal);
    QFETCH(double, minutesTotal);
    QFETCH(QString, figure);

    Calculation calculation;
    run(calculation, presses);
    QCOMPARE(calculation.stage(), stage);
    QCOMPARE(calculation.hoursTotal(), hoursTotal);
    QCOMPARE(calculation.minutesTotal(), minutesTotal);
    QCOMPARE(calculation.figure(), figure);
}

void CalculationTest::stageTexts_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("totalWord");
    QTest::addColumn<QString>("minutesCaption");
    QTest::addColumn<bool>("hoursButton");
    QTest::addColumn<bool>("input");

    // The caption of the second button follows the stage: 分 while hours are entered, 入力 in the
    // minutes stage, and in the result it keeps the caption of the stage it came from.
    QTest::newRow("hours") << QStringList{} << "時間を入力してください" << "時間" << "" << "分" << true << true;
    QTest::newRow("minutes") << QStringList{"m"} << "分を入力してください" << "分" << "" << "入力" << false << true;
    QTest::newRow("result from hours") << QStringList{"h3", "c"} << "あなたの奉仕時間は" << "でした" << "合計" << "分" << false << false;
    QTest::newRow("result from minutes") << QStringList{"m", "c"} << "あなたの奉仕時間は" << "でした" << "合計" << "入力" << false << false;
}

void CalculationTest::stageTexts()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, prompt);
    QFETCH(QString, unit);
    QFETCH(QString, totalWord);
    QFETCH(QString, minutesCaption);
    QFETCH(bool, hoursButton);
    QFETCH(bool, input);

    Calculation calculation;
    run(calculation, presses);
    QCOMPARE(calculation.prompt(), prompt);
    QCOMPARE(calculation.unit(), unit);
    QCOMPARE(calculation.totalWord(), totalWord);
    QCOMPARE(calculation.minutesButtonCaption(), minutesCaption);
    QCOMPARE(calculation.hoursButtonShown(), hoursButton);
    QCOMPARE(calculation.inputShown(), input);
}

void CalculationTest::enabling_data()
{
    QTest::addColumn<bool>("minutesStage");
    QTest::addColumn<bool>("boxEmpty");
    QTest::addColumn<bool>("minutesButton");
    QTest::addColumn<bool>("calculate");

    // Whether the box is empty is passed in, not read by Calculation: with text typed, the hours
    // stage blocks both buttons, while the minutes stage blocks only 計算.
    QTest::newRow("hours, empty box") << false << true << true << true;
    QTest::newRow("hours, text typed") << false << false << false << false;
    QTest::newRow("minutes, empty box") << true << true << true << true;
    QTest::newRow("minutes, text typed") << true << false << true << false;
}

void CalculationTest::enabling()
{
    QFETCH(bool, minutesStage);
    QFETCH(bool, boxEmpty);
    QFETCH(bool, minutesButton);
    QFETCH(bool, calculate);

    Calculation calculation;
    // An empty minutes entry is the switch from the hours stage to the minutes stage.
    if (minutesStage)
        calculation.enterMinutes(QString());
    QCOMPARE(calculation.minutesButtonEnabled(boxEmpty), minutesButton);
    QCOMPARE(calculation.calculateEnabled(boxEmpty), calculate);
}

void CalculationTest::noWayBack()
{
    // Hours cannot be added once the minutes have begun, and nothing can be
    // added or carried again once the total is shown.
    Calculation calculation;
    // "h5" comes after the switch and is ignored, so hours stay 2; "m90" still adds 90 minutes.
    run(calculation, {"h2", "m", "h5", "m90"});
    QCOMPARE(calculation.hoursTotal(), 2.0);
    QCOMPARE(calculation.stage(), Stage::Minutes);
    calculation.calculate();
    // These presses all come after the result, so none of them changes anything.
    run(calculation, {"h5", "m30", "c"});
    QCOMPARE(calculation.stage(), Stage::Result);
    // Calculating carried 60 of the 90 minutes: 2 + 1 = 3 hours, leaving 30 minutes.
    QCOMPARE(calculation.hoursTotal(), 3.0);
    QCOMPARE(calculation.minutesTotal(), 30.0);
    QCOMPARE(calculation.figure(), QStringLiteral("3.30"));
}

QTEST_APPLESS_MAIN(CalculationTest)
#include "tst_calculation.moc"
