// The drill window and its settings window, driven by clicks, keys, the
// real display timer and real window activation on the offscreen platform.

#include "drill/drillwindow.h"
#include "drill/maketenwindow.h"
#include "drill/settingswindow.h"

#include "common/ink.h"
#include "common/settingsstore.h"
#include "common/ui/fonts.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/messages.h"
#include "common/ui/palette.h"

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

using namespace brenquist;

namespace {

// Reads one key of group "kiroku3" straight from the store's file. It returns "(absent)" when the
// key is not stored, which tells "never written" apart from any real value.
QString storedText(int key)
{
    QSettings file(common::SettingsStore().filePath(), QSettings::IniFormat);
    return file.value(QStringLiteral("kiroku3/%1").arg(key), QStringLiteral("(absent)")).toString();
}

// Seeds the store before a window opens, so the window's first activation reads these values.
void store(int maxNumber, int problemCount, int displayTime)
{
    common::SettingsStore().writeInts(QStringLiteral("kiroku3"), {{QStringLiteral("1"), maxNumber},
                                                                  {QStringLiteral("2"), problemCount},
                                                                  {QStringLiteral("3"), displayTime}});
}

// Places of "＋", "－", "＊" and "／" in DrillWindow::operationButtons.
constexpr int kPlus = 0;
constexpr int kMinus = 1;
constexpr int kTimes = 2;
constexpr int kDivide = 3;

// r that makes drawOperand(maxNumber, r) give `operand`.
float pick(int operand, int maxNumber)
{
    // Aims at the midpoint between (operand-1)/max and operand/max. For example, pick(7, 10) = (7
    // - 0.5) / 10 = 0.65.
    return (float(operand) - 0.5f) / float(maxNumber);
}

} // namespace

// Tests drive a real DrillWindow on screen. Message boxes go to m_messages through the sink set in
// init. cleanup destroys the window, undoes any redirected config path, removes the store file,
// and deletes windows closed with WA_DeleteOnClose, so the next test starts from nothing.
class TestDrillWindow final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunDefaults();
    void settingsWindowWrites_data();
    void settingsWindowWrites();
    void valueOutsideTheListsReadsAsDefault();
    void menuChoiceIsWrittenAtOnceAndKeptWhenDrillCloses();
    void settingsWindowOverridesMenuChoice();
    void unsavedSettingsAreToldOnce();
    void rightPressOpensMenuOnlyOnEnabledButtons();
    void menuChoiceAppliesFromNextProblem();
    void operandsCoverOneToMaximum();
    void subtractionNeverNegative();
    void answerIsJudgedAsExactText_data();
    void answerIsJudgedAsExactText();
    void problemShowsNumberAndOperands();
    void drillScores_data();
    void drillScores();
    void longLinesShowWhole_data();
    void longLinesShowWhole();
    void operationButtonSkipsProblem();
    void reachedCountIsWithdrawn();
    void settingsWindowShowsWithdrawnCounts();
    void tallyResetsWhenActivatedFromProgramWindow_data();
    void tallyResetsWhenActivatedFromProgramWindow();
    void messageBoxDoesNotResetTally();
    void displayTimerHidesProblem();
    void infiniteDisplayKeepsProblem();
    void answerBeforeTimeoutKeepsVerdict();
    void closingDrillWritesItsOwnCopy();
    void answerBoxHasNoInputMethod();

private:
    // A shown, active drill window whose operands come from `m_draws`.
    DrillWindow &openDrill();
    // Queues one random value per operand, in the order the window draws them. The window draws
    // two per problem.
    void draw(std::initializer_list<int> operands, int maxNumber);
    void answer(const QString &reply);
    void activate(QWidget *window);

    // Owned by the test so that cleanup decides when the window is destroyed.
    std::unique_ptr<DrillWindow> m_drill;
    // Values handed out, front first, by the source that openDrill installs.
    std::deque<float> m_draws;
    // Every message box the program raises is recorded here instead of being counted by hand.
    QList<common::MessageRecord> m_messages;
};

void TestDrillWindow::init()
{
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QFile::remove(common::SettingsStore().filePath());
    // The lambda captures this, so cleanup must clear the sink before the test object's state goes
    // away.
    common::setMessageBoxSink([this](const common::MessageRecord &m) { m_messages.append(m); });
}

void TestDrillWindow::cleanup()
{
    // The window goes first, then the file is removed, so anything the window writes while being
    // destroyed is removed too.
    m_drill.reset();
    // Undoes the redirection that the failed-save tests make to a file in a temporary folder.
    // Without it, the removal below would target that path instead of the normal store file.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    m_draws.clear();
    m_messages.clear();
    common::setMessageBoxSink({});
    QFile::remove(common::SettingsStore().filePath());
    // Windows closed with WA_DeleteOnClose go at the next event round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DrillWindow &TestDrillWindow::openDrill()
{
    m_drill = std::make_unique<DrillWindow>();
    // Returns 0.0f once the queue is empty, so tests that queue nothing still get problems.
    m_drill->setRandomSource([this] {
        if (m_draws.empty())
            return 0.0f;
        const float r = m_draws.front();
        m_draws.pop_front();
        return r;
    });
    // Showing alone is not enough: activation is what loads the store into the drill's copy, as
    // firstRunDefaults checks right after.
    m_drill->show();
    activate(m_drill.get());
    return *m_drill;
}

void TestDrillWindow::draw(std::initializer_list<int> operands, int maxNumber)
{
    for (int operand : operands)
        m_draws.push_back(pick(operand, maxNumber));
}

void TestDrillWindow::answer(const QString &reply)
{
    m_drill->answerBox->setText(reply);
    QTest::mouseClick(m_drill->enterButton, Qt::LeftButton);
}

void TestDrillWindow::activate(QWidget *window)
{
    window->activateWindow();
    // Activation arrives through the event loop, so this waits until the platform reports the
    // window active.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void TestDrillWindow::firstRunDefaults()
{
    DrillWindow &drill = openDrill();
    // With no store file, the drill reads maximum 10, count 10 and display time 1500.
    QCOMPARE(drill.settings(), (DrillSettings{10, 10, 1500}));
    QCOMPARE(drill.windowTitle(), QStringLiteral("Brenquist"));
    QVERIFY(!drill.windowIcon().isNull());

    // A double click on the problem box opens the settings window, which the drill then holds.
    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    SettingsWindow *settings = drill.settingsWindow();
    QVERIFY(settings);
    QTRY_VERIFY(settings->isVisible());
    QVERIFY(settings->isModal());
    QCOMPARE(settings->windowTitle(), QStringLiteral("Brenquistの設定"));
    QVERIFY(settings->maxNumberOptions[0]->isChecked());
    QCOMPARE(settings->maxNumberOptions[0]->text(), QStringLiteral("１０"));
    QVERIFY(settings->problemCountOptions[0]->isChecked());
    QCOMPARE(settings->problemCountOptions[0]->text(), QStringLiteral("１０問"));
    // Display option 2 is the default 1500, shown as 1.5 seconds in full-width digits.
    QVERIFY(settings->displayTimeOptions[2]->isChecked());
    QCOMPARE(settings->displayTimeOptions[2]->text(), QStringLiteral("１．５秒"));
    // The frames and their options are the window's colour.
    const QImage look = settings->grab().toImage();
    for (QWidget *frame : {static_cast<QWidget *>(settings->maxNumberFrame), static_cast<QWidget *>(settings->displayTimeFrame)}) {
        // Samples two points in each frame: one near its lower left corner and one near its right
        // edge at height 40.
        QCOMPARE(look.pixelColor(frame->mapTo(settings, QPoint(8, frame->height() - 8))), common::rgb(0x80FFFF));
        QCOMPARE(look.pixelColor(frame->mapTo(settings, QPoint(frame->width() - 12, 40))), common::rgb(0x80FFFF));
    }

    // Opening the settings window wrote nothing, not even the defaults it shows.
    QCOMPARE(storedText(1), QStringLiteral("(absent)"));
    QTest::mouseClick(settings->okButton, Qt::LeftButton);
    // OK writes all three keys, including values the user left at their defaults.
    QCOMPARE(storedText(1), QStringLiteral("10"));
    QCOMPARE(storedText(2), QStringLiteral("10"));
    QCOMPARE(storedText(3), QStringLiteral("1500"));
}

void TestDrillWindow::settingsWindowWrites_data()
{
    QTest::addColumn<int>("maxIndex");
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<int>("timeIndex");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<QStringList>("stored");

    // Option indexes map to values: maximum 6 is 1000, count 4 is 100, display time 4 is 3000.
    QTest::newRow("OK, largest of each") << 6 << 4 << 4 << false << QStringList{"1000", "100", "3000"};
    // Display option 5 is infinite display, which is stored as 60.
    QTest::newRow("OK, 無限大 stores 60") << 1 << 2 << 5 << false << QStringList{"20", "30", "60"};
    QTest::newRow("close box writes too") << 5 << 3 << 0 << true << QStringList{"500", "50", "500"};
}

void TestDrillWindow::settingsWindowWrites()
{
    QFETCH(int, maxIndex);
    QFETCH(int, countIndex);
    QFETCH(int, timeIndex);
    QFETCH(bool, closeBox);
    QFETCH(QStringList, stored);

    DrillWindow &drill = openDrill();
    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    QPointer<SettingsWindow> settings = drill.settingsWindow();
    // Choices are made only once the window is active, because activation is when it reads its
    // copy.
    QTRY_VERIFY(settings && settings->isActiveWindow());
    QTest::mouseClick(settings->maxNumberOptions[maxIndex], Qt::LeftButton);
    QTest::mouseClick(settings->problemCountOptions[countIndex], Qt::LeftButton);
    QTest::mouseClick(settings->displayTimeOptions[timeIndex], Qt::LeftButton);
    QVERIFY(settings->displayTimeOptions[timeIndex]->isChecked());
    // Each choice reaches the store at once; closing keeps them.
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), stored);
    if (closeBox)
        settings->close();
    else
        QTest::mouseClick(settings->okButton, Qt::LeftButton);
    // The QPointer goes null once the closed window is deleted.
    QTRY_VERIFY(!settings);
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), stored);

    // The drill window takes the new values when it becomes active again.
    activate(&drill);
    // The drill's fields are qint16, so the stored texts are converted back for the comparison.
    QCOMPARE(drill.settings(), (DrillSettings{qint16(stored[0].toInt()), qint16(stored[1].toInt()),
                                             qint16(stored[2].toInt())}));
}

void TestDrillWindow::valueOutsideTheListsReadsAsDefault()
{
    // A hand-edited store: values no option offers read as their setting's
    // default in both windows, and the settings window writes the defaults.
    store(7, 20, 800);
    DrillWindow &drill = openDrill();
    // 7 and 800 are not offered, so they read as 10 and 1500, while the offered 20 stays.
    QCOMPARE(drill.settings(), (DrillSettings{10, 20, 1500}));
    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    QPointer<SettingsWindow> settings = drill.settingsWindow();
    QTRY_VERIFY(settings && settings->isVisible());
    QVERIFY(settings->maxNumberOptions[0]->isChecked());
    // Count option 1 is 20.
    QVERIFY(settings->problemCountOptions[1]->isChecked());
    QVERIFY(settings->displayTimeOptions[2]->isChecked());
    QTest::mouseClick(settings->okButton, Qt::LeftButton);
    // OK replaces the hand-edited 7 and 800 in the file with the defaults.
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), (QStringList{"10", "20", "1500"}));
}

void TestDrillWindow::menuChoiceIsWrittenAtOnceAndKeptWhenDrillCloses()
{
    DrillWindow &drill = openDrill();
    drill.maxNumberItems[5]->trigger(); // "500"
    drill.displayTimeItems[5]->trigger(); // "∞"
    drill.problemCountItems[1]->trigger(); // "20"
    // Menu items map to values: maximum item 5 is 500, display item 5 is infinite (60), count item
    // 1 is 20.
    QCOMPARE(drill.settings(), (DrillSettings{500, 20, 60}));
    // Written at once: a hangup or kill -9 now would lose none of them.
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), (QStringList{"500", "20", "60"}));
    drill.close();
    // Closing the drill keeps what the menu already wrote.
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), (QStringList{"500", "20", "60"}));
}

void TestDrillWindow::settingsWindowOverridesMenuChoice()
{
    store(30, 10, 1500);
    DrillWindow &drill = openDrill();
    drill.maxNumberItems[5]->trigger(); // "500", only in the drill's working copy
    QCOMPARE(drill.settings().maxNumber, qint16(500));

    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    QPointer<SettingsWindow> settings = drill.settingsWindow();
    QTRY_VERIFY(settings && settings->isActiveWindow());
    QVERIFY(settings->maxNumberOptions[2]->isChecked()); // the stored 30
    // OK saves the settings window's copy, so the file returns to 30 in place of the menu's 500.
    QTest::mouseClick(settings->okButton, Qt::LeftButton);
    QCOMPARE(storedText(1), QStringLiteral("30"));
    activate(&drill);
    // On its next activation, the drill reads the 30 that was kept, and its menu choice is gone.
    QCOMPARE(drill.settings().maxNumber, qint16(30));
}

void TestDrillWindow::unsavedSettingsAreToldOnce()
{
    // The config folder is a file: no save can succeed. The settings window
    // tells so when it closes; the drill window's save at the end says
    // nothing more in the same run.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral(".config"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Points user-scope INI settings at a plain file, so the store's folder cannot be created and
    // every save fails.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, notAFolder);

    DrillWindow &drill = openDrill();
    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    QPointer<SettingsWindow> settings = drill.settingsWindow();
    QTRY_VERIFY(settings && settings->isVisible());
    QTest::mouseClick(settings->maxNumberOptions[3], Qt::LeftButton); // 50
    QTest::mouseClick(settings->okButton, Qt::LeftButton);
    QTRY_VERIFY(!settings);
    // Exactly one message, raised when the settings window closed. Its text names the path that
    // could not be used.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Brenquist"));
    QVERIFY2(m_messages.at(0).text.contains(notAFolder), qPrintable(m_messages.at(0).text));

    // The menu choice and closing the drill both fail to save too, but the count below shows no
    // second message in the same run.
    drill.maxNumberItems[5]->trigger();
    drill.close();
    QCOMPARE(m_messages.size(), 1);
}

void TestDrillWindow::rightPressOpensMenuOnlyOnEnabledButtons()
{
    DrillWindow &drill = openDrill();
    QCOMPARE(drill.settingsMenu->title(), QStringLiteral("設定"));
    QCOMPARE(drill.problemCountMenu->title(), QStringLiteral("問題数"));
    QCOMPARE(drill.displayTimeMenu->title(), QStringLiteral("表示時間（秒）"));
    QCOMPARE(drill.maxNumberMenu->title(), QStringLiteral("最大数"));
    QCOMPARE(drill.displayTimeItems[5]->text(), QStringLiteral("∞"));

    QTest::mousePress(drill.operationButtons[kMinus], Qt::LeftButton);
    QTest::mouseRelease(drill.operationButtons[kMinus], Qt::LeftButton);
    // A left press and release on "－" starts a subtraction drill, so the menu must stay hidden.
    QVERIFY(!drill.settingsMenu->isVisible()); // the left button starts the drill instead
    QCOMPARE(drill.operation(), QChar('-'));

    QTest::mousePress(drill.operationButtons[kPlus], Qt::RightButton);
    // During a drill, only the running operation's button stays enabled, so a right press on "＋"
    // opens nothing.
    QVERIFY(!drill.settingsMenu->isVisible()); // disabled during the drill
    QTest::mouseRelease(drill.operationButtons[kPlus], Qt::RightButton);

    QTest::mousePress(drill.operationButtons[kMinus], Qt::RightButton);
    // A right press on the enabled "－" opens the settings menu, which this waits for.
    QTRY_VERIFY(drill.settingsMenu->isVisible());
    // Hidden so the open menu does not carry into later steps.
    drill.settingsMenu->hide();
}

void TestDrillWindow::menuChoiceAppliesFromNextProblem()
{
    store(10, 20, 60);
    DrillWindow &drill = openDrill();
    // The largest float below 1, which gives the maximum operand: 10 now, and 1000 once the
    // maximum changes. Six values cover more than the two problems that use them.
    const float top = 1.0f - 1.0f / float(1 << 24);
    m_draws = {top, top, top, top, top, top};
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..10+10="));
    // The stored 60 (infinite display) becomes the timer's interval in milliseconds.
    QCOMPARE(drill.displayTimer->interval(), 60);

    drill.maxNumberItems[6]->trigger(); // "1000"
    drill.displayTimeItems[0]->trigger(); // "0.5"
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..10+10=")); // the problem on view stays
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(2)..1000+1000="));
    QCOMPARE(drill.answerText(), QStringLiteral("2000"));
    // The menu's 0.5 seconds becomes a 500 ms interval from the second problem on.
    QCOMPARE(drill.displayTimer->interval(), 500);

    drill.problemCountItems[0]->trigger(); // "10": the drill now ends after problem 10
    // Eight skips, for i = 2 to 9, move from problem 2 to problem 10, the new last problem.
    for (int i = 2; i < 10; ++i)
        QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QCOMPARE(drill.problemNo(), 10);
    // One more press ends the drill. With nothing answered, it shows the no-answers line and
    // problem 0.
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QCOMPARE(drill.problemNo(), 0);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("解答した問題はありませんでした"));
}

void TestDrillWindow::operandsCoverOneToMaximum()
{
    store(10, 100, 60);
    DrillWindow &drill = openDrill();
    // An empty function makes the window use its own clock-seeded source instead of m_draws.
    drill.setRandomSource({}); // the window's own clock-seeded source
    QSet<int> seen;
    for (int i = 0; i < 300; ++i) {
        QTest::mouseClick(drill.operationButtons[kTimes], Qt::LeftButton); // next problem, or a new drill
        // With a count of 100, every 101st press ends a drill and shows a line with no problem, so
        // that press is skipped.
        if (drill.problemNo() == 0)
            continue;
        for (int operand : {drill.problem().operandA, drill.problem().operandB}) {
            QVERIFY2(operand >= 1 && operand <= 10, qPrintable(QString::number(operand)));
            seen.insert(operand);
        }
    }
    // 300 presses give about 600 operands, and all ten values from 1 to 10 must appear among them.
    QCOMPARE(seen.size(), 10);
}

void TestDrillWindow::subtractionNeverNegative()
{
    store(1000, 100, 60);
    DrillWindow &drill = openDrill();
    drill.setRandomSource({});
    for (int i = 0; i < 200; ++i) {
        QTest::mouseClick(drill.operationButtons[kMinus], Qt::LeftButton);
        if (drill.problemNo() == 0)
            continue;
        // Checked over 200 random problems with a maximum of 1000.
        QVERIFY(drill.problem().operandA >= drill.problem().operandB);
    }
    // Queues the edge case where both operands are equal, 5 and 5.
    draw({5, 5}, 1000);
    // The earlier empty source replaced openDrill's queue, so one reading m_draws is installed
    // again.
    drill.setRandomSource([this] {
        const float r = m_draws.empty() ? 0.0f : m_draws.front();
        if (!m_draws.empty())
            m_draws.pop_front();
        return r;
    });
    QTest::mouseClick(drill.operationButtons[kMinus], Qt::LeftButton);
    // section("..", 1) drops the "(n).." numbering and leaves "5-5=".
    QCOMPARE(drill.problemBox->text().section(QStringLiteral(".."), 1), QStringLiteral("5-5="));
    answer(QStringLiteral("0"));
    QCOMPARE(drill.problemBox->text(), QStringLiteral("よくできました！"));
}

void TestDrillWindow::answerIsJudgedAsExactText_data()
{
    QTest::addColumn<int>("button"); // 0 "＋" … 3 "／"
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("expected");

    // Division answers are compared as exact text: "2.33" and "2.3333333" are both wrong although
    // they are close.
    QTest::newRow("7/3 exact") << 3 << 10 << 7 << 3 << "2.333333" << true << "2.333333";
    QTest::newRow("7/3 short") << 3 << 10 << 7 << 3 << "2.33" << false << "2.333333";
    QTest::newRow("7/3 long") << 3 << 10 << 7 << 3 << "2.3333333" << false << "2.333333";
    // Full-width digits are marked wrong even when their value matches.
    QTest::newRow("7/3 full-width") << 3 << 10 << 7 << 3 << "２．３３３３３３" << false << "2.333333";
    QTest::newRow("6/3 is 2") << 3 << 10 << 6 << 3 << "2" << true << "2";
    // 6/3 is expected as "2", so "2.0" is wrong.
    QTest::newRow("6/3 not 2.0") << 3 << 10 << 6 << 3 << "2.0" << false << "2";
    QTest::newRow("3/997") << 3 << 1000 << 3 << 997 << "0.003009027" << true << "0.003009027";
    QTest::newRow("sum") << 0 << 10 << 10 << 9 << "19" << true << "19";
    QTest::newRow("empty reply") << 0 << 10 << 10 << 9 << "" << false << "19";
    QTest::newRow("leading zero") << 0 << 10 << 10 << 9 << "019" << false << "19";
    QTest::newRow("leading space") << 0 << 10 << 10 << 9 << " 19" << false << "19";
    QTest::newRow("full-width digits") << 0 << 10 << 10 << 9 << "１９" << false << "19";
    QTest::newRow("largest product") << 2 << 1000 << 1000 << 1000 << "1000000" << true << "1000000";
    // 1000000 mod 65536 = 16960. That wrapped value is judged wrong, and the expected text stays
    // 1000000.
    QTest::newRow("product wrapped to 16 bits") << 2 << 1000 << 1000 << 1000 << "16960" << false << "1000000";
}

void TestDrillWindow::answerIsJudgedAsExactText()
{
    QFETCH(int, button);
    QFETCH(int, maxNumber);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, reply);
    QFETCH(bool, right);
    QFETCH(QString, expected);

    store(maxNumber, 10, 60);
    DrillWindow &drill = openDrill();
    draw({a, b}, maxNumber);
    const auto &buttons = drill.operationButtons;
    QTest::mouseClick(buttons[button], Qt::LeftButton);
    // answerText is the exact text the reply must match.
    QCOMPARE(drill.answerText(), expected);

    // Typed where the characters are typable, so the reply goes through the box.
    if (reply.isEmpty() || reply.at(0).unicode() < 128)
        QTest::keyClicks(drill.answerBox, reply);
    else
        drill.answerBox->setText(reply);
    QCOMPARE(drill.answerBox->text(), reply);
    QTest::mouseClick(drill.enterButton, Qt::LeftButton);

    QCOMPARE(drill.problemBox->text(), right ? QStringLiteral("よくできました！")
                                       : QStringLiteral("残念でした答えは%1でした").arg(expected));
    QCOMPARE(drill.problemBox->cursorPosition(), 0); // a long message shows from its start
    // One verdict counts once, as either right or wrong.
    QCOMPARE(drill.rightCount(), right ? 1 : 0);
    QCOMPARE(drill.wrongCount(), right ? 0 : 1);
    QVERIFY(drill.nextButton->isVisible());
    QVERIFY(drill.finishButton->isEnabled());
    QVERIFY(drill.enterButton->isEnabled()); // covered, not disabled
}

void TestDrillWindow::problemShowsNumberAndOperands()
{
    store(20, 10, 60);
    DrillWindow &drill = openDrill();
    // Each draw pair is shown larger first: 5 and 9 give 9-5, 4 and 12 give 12-4, 12 and 7 give
    // 12-7.
    draw({5, 9, 4, 12, 12, 7}, 20);
    QTest::mouseClick(drill.operationButtons[kMinus], Qt::LeftButton);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..9-5="));
    // Starting a drill puts focus in the answer box, ready for typing.
    QVERIFY(drill.answerBox->hasFocus());
    answer(QStringLiteral("4"));
    QTest::mouseClick(drill.nextButton, Qt::LeftButton);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(2)..12-4="));
    // "次へ" clears the previous reply and hides itself until the next verdict.
    QVERIFY(drill.answerBox->text().isEmpty());
    QVERIFY(!drill.nextButton->isVisible());
    answer(QStringLiteral("8"));
    QTest::mouseClick(drill.nextButton, Qt::LeftButton);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(3)..12-7="));
}

void TestDrillWindow::drillScores_data()
{
    // r right, w wrong, s skipped with the operation button, e "終わり".
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("score");

    // 7 right out of 10 answered gives 70%.
    QTest::newRow("7 of 10") << 10 << "rrwrrwrrwr" << "正解率＝70％でした";
    // A half goes to the even neighbour. (A stored count of 8, no longer
    // readable, once gave these; "終わり" after eight answers does now.)
    QTest::newRow("1 of 8 then 終わり") << 10 << "rwwwwwwwe" << "正解率＝12％でした";
    // 3 of 8 is 37.5%, which rounds to the even 38. Likewise 1 of 8, 12.5%, gives 12 in the row
    // above.
    QTest::newRow("3 of 8 then 終わり") << 10 << "rwrwrwwwe" << "正解率＝38％でした";
    // 2 of 3 is 66.67%, shown as 67.
    QTest::newRow("2 of 3 then 終わり") << 10 << "rwre" << "正解率＝67％でした";
    QTest::newRow("none right") << 10 << "wwwe" << "正解率＝0％でした";
    // Five right and five skipped give 5 of 5, 100%, because skipped problems are not counted.
    QTest::newRow("skips count for nothing") << 10 << "srsrsrsrsr" << "正解率＝100％でした";
    // Ten skips reach the end of a 10-problem drill with nothing answered.
    QTest::newRow("all skipped") << 10 << "ssssssssss" << "解答した問題はありませんでした";
}

void TestDrillWindow::drillScores()
{
    QFETCH(int, problemCount);
    QFETCH(QString, moves);
    QFETCH(QString, score);

    store(10, problemCount, 60);
    DrillWindow &drill = openDrill();
    // Every problem is 3+4, so 'r' answers "7" and 'w' answers "8".
    draw({3, 4}, 10);
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    // "終わり" stays disabled until at least one answer has been judged.
    QVERIFY(!drill.finishButton->isEnabled()); // nothing answered yet
    for (int i = 0; i < moves.size(); ++i) {
        // Each move starts on problem i+1. On failure, the box's text is printed.
        QVERIFY2(drill.problemNo() == i + 1, qPrintable(drill.problemBox->text()));
        // Queued before the move, so the problem that follows a verdict or skip is also 3+4.
        draw({3, 4}, 10);
        switch (moves[i].unicode()) {
        case 'r':
        case 'w':
            answer(moves[i] == QLatin1Char('r') ? QStringLiteral("7") : QStringLiteral("8"));
            QTest::mouseClick(drill.nextButton, Qt::LeftButton);
            break;
        case 's':
            QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
            break;
        case 'e':
            QTest::mouseClick(drill.finishButton, Qt::LeftButton);
            break;
        }
    }
    QCOMPARE(drill.problemBox->text(), score);
    // The score line's size is 18 points, smaller when the line would not
    // show whole (longLinesShowWhole).
    QVERIFY(drill.problemBox->font().pixelSize() <= common::windowFont(common::kProportionalGothicFace, 18).pixelSize());
    // After the score, the tally is back to zero, entry and finishing are off, and all four
    // operations are enabled again.
    QCOMPARE(drill.problemNo(), 0);
    QCOMPARE(drill.rightCount() + drill.wrongCount(), 0);
    QVERIFY(!drill.enterButton->isEnabled());
    QVERIFY(!drill.finishButton->isEnabled());
    for (auto *button : drill.operationButtons)
        QVERIFY(button->isEnabled());

    // Another drill can start at once with any operation; the score stays
    // until its first problem replaces it.
    m_draws.clear();
    draw({6, 2}, 10);
    QTest::mouseClick(drill.operationButtons[kDivide], Qt::LeftButton);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..6/2="));
}

void TestDrillWindow::longLinesShowWhole_data()
{
    // The longest texts the problem box gets, each in its own size.
    QTest::addColumn<int>("button"); // 0 "＋" … 3 "／"
    QTest::addColumn<int>("skips");  // problems skipped before the one judged
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("reply"); // empty: no answer
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");

    // 99 skips lead to problem 100. Its line "(100)..1000/1000=" is the longest problem text and
    // is set at 22 points.
    QTest::newRow("problem 100, largest operands") << 3 << 99 << 1000 << 1000 << "" << "(100)..1000/1000=" << 22.0;
    QTest::newRow("largest product, wrong") << 2 << 0 << 1000 << 1000 << "1" << "残念でした答えは1000000でした" << 15.0;
    // 1/999 gives the longest quotient text, 0.001001001.
    QTest::newRow("longest quotient, wrong") << 3 << 0 << 1 << 999 << "1" << "残念でした答えは0.001001001でした" << 15.0;
    QTest::newRow("quotient 1000/721, wrong") << 3 << 0 << 1000 << 721 << "1" << "残念でした答えは1.386963でした" << 15.0;
    // 1+1 answered "2", then "終わり", gives the full score.
    QTest::newRow("full score") << 0 << 0 << 1 << 1 << "2" << "正解率＝100％でした" << 18.0;
    // 100 skips plus the final press end a 100-problem drill with nothing answered.
    QTest::newRow("nothing answered") << 0 << 100 << 1 << 1 << "" << "解答した問題はありませんでした" << 18.0;
}

void TestDrillWindow::longLinesShowWhole()
{
    QFETCH(int, button);
    QFETCH(int, skips);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, reply);
    QFETCH(QString, text);
    QFETCH(double, points);

    store(1000, 100, 60);
    DrillWindow &drill = openDrill();
    const auto &buttons = drill.operationButtons;
    for (int i = 0; i < skips; ++i) {
        draw({a, b}, 1000);
        QTest::mouseClick(buttons[button], Qt::LeftButton);
    }
    draw({a, b}, 1000);
    QTest::mouseClick(buttons[button], Qt::LeftButton);
    if (!reply.isEmpty()) {
        answer(reply);
        // "終わり" is pressed only in the row that expects a score line.
        if (text.startsWith(QStringLiteral("正解率")))
            QTest::mouseClick(drill.finishButton, Qt::LeftButton);
    }
    QCOMPARE(drill.problemBox->text(), text);

    // The whole line inside the box, with its ink clear of the edge where a
    // line too long for the box is cut off; at the table's size when it fits.
    const QFont design = common::windowFont(common::kProportionalGothicFace, points);
    // The font may shrink to fit, but never above the design size, and its family must stay the
    // same.
    QVERIFY(drill.problemBox->font().pixelSize() <= design.pixelSize());
    QCOMPARE(drill.problemBox->font().families(), design.families());
    const int frame = drill.problemBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, drill.problemBox);
    // textRight is the last pixel column inside the frame and the margin.
    const int textRight = drill.problemBox->width() - 1 - frame - 2; // a line edit's margin of 2
    const QRect inside(QPoint(frame + 1, frame + 1), QPoint(textRight + 1, drill.problemBox->height() - frame - 2));
    // ink::bounds returns the inked area found inside the box's inner rectangle, given the colour
    // qRgb(0xA0, 0xFB, 0x82).
    const QRect inked = ink::bounds(drill.problemBox->grab().toImage(), inside, qRgb(0xA0, 0xFB, 0x82));
    QVERIFY(!inked.isNull());
    // The ink must end left of textRight, so no character reaches the margin where a long line
    // would be cut.
    QVERIFY2(inked.right() < textRight, qPrintable(QStringLiteral("%1 of %2").arg(inked.right()).arg(textRight)));
    // The caret at 0 shows the line from its start, not scrolled to its end.
    QCOMPARE(drill.problemBox->cursorPosition(), 0);
}

void TestDrillWindow::operationButtonSkipsProblem()
{
    DrillWindow &drill = openDrill();
    draw({2, 3}, 10);
    QTest::mouseClick(drill.operationButtons[kTimes], Qt::LeftButton);
    // During a drill, only the chosen operation's button stays enabled.
    QVERIFY(!drill.operationButtons[kPlus]->isEnabled() && !drill.operationButtons[kMinus]->isEnabled() && !drill.operationButtons[kDivide]->isEnabled());
    answer(QStringLiteral("6"));
    // 2*3 answered "6" counts as right.
    QCOMPARE(drill.rightCount(), 1);

    // Pressed again while the verdict is on view: the next problem comes
    // while "次へ" stays, so the display timer leaves it alone.
    draw({4, 5}, 10);
    QTest::mouseClick(drill.operationButtons[kTimes], Qt::LeftButton);
    QCOMPARE(drill.problemNo(), 2);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(2)..4*5="));
    QVERIFY(drill.nextButton->isVisible());

    QTest::mouseClick(drill.nextButton, Qt::LeftButton);
    draw({1, 1}, 10);
    // Problem 3 was shown after "次へ", then skipped without an answer, which leads to problem 4.
    QTest::mouseClick(drill.operationButtons[kTimes], Qt::LeftButton); // skip problem 3 unanswered
    QCOMPARE(drill.problemNo(), 4);
    QCOMPARE(drill.rightCount(), 1);
    // The skip leaves both counts as they were.
    QCOMPARE(drill.wrongCount(), 0);
}

void TestDrillWindow::reachedCountIsWithdrawn()
{
    store(10, 10, 60);
    DrillWindow &drill = openDrill();
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    for (int i = 1; i < 10; ++i) {
        // The count item 10 stays in the menu through problems 1 to 9.
        QVERIFY(drill.problemCountItems[0]->isVisible());
        // Answered with answerText, so every answer is right.
        answer(drill.answerText());
        QTest::mouseClick(drill.nextButton, Qt::LeftButton);
    }
    QCOMPARE(drill.problemNo(), 10);
    QVERIFY(drill.problemBox->text().startsWith(QStringLiteral("(10)..")));
    // Reaching problem 10 withdraws the count 10 from the menu, while 20 stays.
    QVERIFY(!drill.problemCountItems[0]->isVisible());
    QVERIFY(drill.problemCountItems[1]->isVisible());
    // The settings keeper carries the withdrawal; no window is loaded for it.
    QVERIFY(drill.settingsKeeper().isProblemCountWithdrawn(0));
    QVERIFY(!drill.settingsKeeper().isProblemCountWithdrawn(1));
    QVERIFY(!drill.settingsWindow());

    answer(drill.answerText());
    QTest::mouseClick(drill.nextButton, Qt::LeftButton);
    // 10 of 10 right gives 100%. The drill's end returns the withdrawn count.
    QCOMPARE(drill.problemBox->text(), QStringLiteral("正解率＝100％でした"));
    QVERIFY(drill.problemCountItems[0]->isVisible());
    QVERIFY(!drill.settingsKeeper().isProblemCountWithdrawn(0));
    // The settings window offers every count again.
    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    QPointer<SettingsWindow> settings = drill.settingsWindow();
    QTRY_VERIFY(settings && settings->isVisible());
    for (QRadioButton *option : settings->problemCountOptions)
        QVERIFY2(option->isEnabled(), qPrintable(option->text()));
}

void TestDrillWindow::settingsWindowShowsWithdrawnCounts()
{
    store(10, 30, 60);
    DrillWindow &drill = openDrill();
    // Twenty skips with a count of 30 reach problem 20, which withdraws both 10 and 20.
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton); // on to problem 20
    QCOMPARE(drill.problemNo(), 20);

    // The counts reached show disabled, also when the window is opened anew,
    // until the drill ends.
    for (int opening = 0; opening < 2; ++opening) {
        QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
        QPointer<SettingsWindow> settings = drill.settingsWindow();
        QTRY_VERIFY(settings && settings->isActiveWindow());
        QVERIFY(!settings->problemCountOptions[0]->isEnabled());
        QVERIFY(!settings->problemCountOptions[1]->isEnabled());
        QVERIFY(settings->problemCountOptions[2]->isEnabled());
        QVERIFY(settings->problemCountOptions[2]->isChecked()); // the stored 30
        QVERIFY(settings->problemCountOptions[4]->isEnabled());
        QTest::mouseClick(settings->okButton, Qt::LeftButton);
        QTRY_VERIFY(!settings);
        // Coming back from the settings window restarts the numbering, yet the counts 10 and 20
        // stay withdrawn for the second opening and in the menu.
        activate(&drill);
        QVERIFY(!drill.problemCountItems[0]->isVisible());
        QVERIFY(!drill.problemCountItems[1]->isVisible());
        QVERIFY(drill.problemCountItems[2]->isVisible());
    }
}

void TestDrillWindow::tallyResetsWhenActivatedFromProgramWindow_data()
{
    QTest::addColumn<bool>("viaSettings");
    QTest::newRow("after the settings window closes") << true;
    QTest::newRow("back from the make-10 window") << false;
}

void TestDrillWindow::tallyResetsWhenActivatedFromProgramWindow()
{
    QFETCH(bool, viaSettings);
    store(10, 10, 60);
    DrillWindow &drill = openDrill();
    // Draws give 1+2 (answered "3", right), then 3+4 (answered "0", wrong), then 5+6 for the
    // problem after the reset.
    draw({1, 2, 3, 4, 5, 6}, 10);
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    answer(QStringLiteral("3"));
    QTest::mouseClick(drill.nextButton, Qt::LeftButton);
    answer(QStringLiteral("0"));
    QCOMPARE(drill.problemNo(), 2);
    QCOMPARE(drill.rightCount(), 1);
    QCOMPARE(drill.wrongCount(), 1);

    if (viaSettings) {
        QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
        QPointer<SettingsWindow> settings = drill.settingsWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(settings.data()));
        // While the settings window is active, the drill's tally is untouched.
        QCOMPARE(drill.problemNo(), 2);
        QTest::mouseClick(settings->okButton, Qt::LeftButton);
        QTRY_VERIFY(!settings);
    } else {
        QTest::mouseClick(drill.makeTenButton, Qt::LeftButton);
        QPointer<MakeTenWindow> makeTen = drill.makeTenWindow();
        QVERIFY(makeTen);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(makeTen.data()));
        // The make-10 window is not modal, so the drill can be activated while it stays open.
        QVERIFY(!makeTen->isModal());
        QCOMPARE(drill.problemNo(), 2);
    }
    activate(&drill);

    // Activation coming from another window of the program zeroes the problem number and both
    // counts.
    QCOMPARE(drill.problemNo(), 0);
    QCOMPARE(drill.rightCount(), 0);
    QCOMPARE(drill.wrongCount(), 0);
    // The verdict stays on view; the next problem is numbered (1).
    QVERIFY(drill.nextButton->isVisible());
    QTest::mouseClick(drill.nextButton, Qt::LeftButton);
    // The remaining draws 5 and 6 make the new problem (1).
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..5+6="));
}

void TestDrillWindow::messageBoxDoesNotResetTally()
{
    DrillWindow &drill = openDrill();
    draw({1, 2}, 10);
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    answer(QStringLiteral("3"));
    QCOMPARE(drill.rightCount(), 1);

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Brenquist"), QStringLiteral("x"), QMessageBox::Ok, &drill);
    box.setModal(false);
    box.show();
    activate(&box);
    box.hide();
    activate(&drill);
    // Activation coming back from a message box leaves problem 1 and its right answer in place.
    QCOMPARE(drill.rightCount(), 1);
    QCOMPARE(drill.problemNo(), 1);
}

void TestDrillWindow::displayTimerHidesProblem()
{
    store(10, 10, 500);
    DrillWindow &drill = openDrill();
    draw({3, 4}, 10);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..3+4="));
    QCOMPARE(drill.displayTimer->interval(), 500);
    // Waits up to 2000 ms for the 500 ms timer to empty the box.
    QTRY_VERIFY_WITH_TIMEOUT(drill.problemBox->text().isEmpty(), 2000);
    const qint64 elapsed = clock.elapsed();
    // Timing slack for the offscreen event loop. Fewer than 490 ms would mean the box was emptied
    // before its time.
    QVERIFY2(elapsed >= 490 && elapsed < 1200, qPrintable(QString::number(elapsed)));
    QVERIFY(!drill.displayTimer->isActive());

    // The answer is still judged against the hidden problem.
    answer(QStringLiteral("7"));
    QCOMPARE(drill.problemBox->text(), QStringLiteral("よくできました！"));
}

void TestDrillWindow::infiniteDisplayKeepsProblem()
{
    store(10, 10, 60);
    DrillWindow &drill = openDrill();
    draw({3, 4}, 10);
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QVERIFY(drill.displayTimer->isActive()); // started for "∞" too …
    QTRY_VERIFY(!drill.displayTimer->isActive()); // … and it stops itself
    // Waits 600 ms, ten times the 60 ms interval, and the problem is still shown.
    QTest::qWait(600);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..3+4="));
}

void TestDrillWindow::answerBeforeTimeoutKeepsVerdict()
{
    store(10, 10, 500);
    DrillWindow &drill = openDrill();
    draw({3, 4}, 10);
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    answer(QStringLiteral("7"));
    // A verdict stops the timer, so the 700 ms wait below cannot empty the box.
    QVERIFY(!drill.displayTimer->isActive());
    QTest::qWait(700);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("よくできました！"));
}

void TestDrillWindow::closingDrillWritesItsOwnCopy()
{
    store(30, 20, 1000);
    DrillWindow &drill = openDrill();
    // The settings window's copy, read while it was open, will be older
    // than the drill's when the program ends.
    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    QPointer<SettingsWindow> settings = drill.settingsWindow();
    QTRY_VERIFY(settings && settings->isActiveWindow());
    // OK keeps 30, 20 and 1000 as the settings window's copy.
    QTest::mouseClick(settings->okButton, Qt::LeftButton);
    QTRY_VERIFY(!settings);
    QTest::mouseClick(drill.makeTenButton, Qt::LeftButton);
    QPointer<MakeTenWindow> makeTen = drill.makeTenWindow();
    QTRY_VERIFY(makeTen && makeTen->isVisible());
    // Returning from the make-10 window triggers the activation that resets the tally.
    activate(&drill);

    drill.maxNumberItems[5]->trigger(); // "500", newer than the store
    // One press starts the drill and nine skips reach problem 10, which withdraws the count 10.
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    for (int i = 1; i < 10; ++i)
        QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QVERIFY(drill.settingsKeeper().isProblemCountWithdrawn(0));
    QVERIFY(!drill.settingsWindow()); // nothing loaded for the withdrawal of 10
    // The settings window's copy still holds what it read before the menu choice.
    QCOMPARE(drill.settingsKeeper().settings(SettingsKeeper::Copy::SettingsWindow), (DrillSettings{30, 20, 1000}));

    drill.close();
    // Closing writes the drill's own copy, 500 over the stored 30, and not the settings window's
    // older one.
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), (QStringList{"500", "20", "1000"}));
    // The open make-10 window goes away once the drill closes.
    QTRY_VERIFY(!makeTen);
}

void TestDrillWindow::answerBoxHasNoInputMethod()
{
    DrillWindow &drill = openDrill();
    QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
    QVERIFY(drill.answerBox->hasFocus());
    // Input methods are off for the answer box, so typed digits reach it directly.
    QVERIFY(!drill.answerBox->testAttribute(Qt::WA_InputMethodEnabled));
}

// QTEST_MAIN makes the QApplication that the widgets need, unlike the GUI-less main used in
// tst_settings.cpp.
QTEST_MAIN(TestDrillWindow)
#include "tst_window.moc"
