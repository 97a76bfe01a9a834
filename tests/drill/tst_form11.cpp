// The drill window and its settings window, driven by clicks, keys, the
// real display timer and real window activation on the offscreen platform.

#include "drill/form10.h"
#include "drill/form11.h"
#include "drill/form12.h"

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

// Reads the raw value under kiroku3 straight from the store's INI file, giving "(absent)" for a
// missing key, so a test can tell a value never written from a written default: before any save
// storedText(1) is "(absent)", after OK on first run it is "10".
QString storedText(int key)
{
    QSettings file(common::SettingsStore().filePath(), QSettings::IniFormat);
    return file.value(QStringLiteral("kiroku3/%1").arg(key), QStringLiteral("(absent)")).toString();
}

// Writes the three kiroku3 values that the drill window reads when it opens: key 1 the largest
// operand, key 2 the problem count, key 3 the display time in milliseconds, where 60 is what the
// "∞" choice stores. It must run before openDrill to take effect at start.
void store(int maxNumber, int problemCount, int displayTime)
{
    common::SettingsStore().writeInts(QStringLiteral("kiroku3"), {{QStringLiteral("1"), maxNumber},
                                                                  {QStringLiteral("2"), problemCount},
                                                                  {QStringLiteral("3"), displayTime}});
}

// r that makes drawOperand(maxNumber, r) give `operand`.
float pick(int operand, int maxNumber)
{
    // Worked values: pick(3, 10) is 0.25 and pick(4, 10) is 0.35, the pair the accessibility
    // test's fixed source alternates; pick(1000, 1000) is 0.9995, still below 1.
    return (float(operand) - 0.5f) / float(maxNumber);
}

} // namespace

// Each test gets a fresh drill window whose random draws come from a queue the test fills, with
// every message box recorded instead of shown, and a settings file removed before and after.
class TestForm11 final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunDefaults();
    void settingsWindowWrites_data();
    void settingsWindowWrites();
    void valueOutsideTheListsReadsAsDefault();
    void menuChoiceIsWrittenWhenDrillCloses();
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
    void tallyResetsWhenActivatedFromProgramWindow_data();
    void tallyResetsWhenActivatedFromProgramWindow();
    void messageBoxDoesNotResetTally();
    void displayTimerHidesProblem();
    void infiniteDisplayKeepsProblem();
    void answerBeforeTimeoutKeepsVerdict();
    void closingDrillDiscardsHiddenSettingsWindow();
    void answerBoxHasNoInputMethod();

private:
    // A shown, active drill window whose operands come from `m_draws`.
    Form11 &openDrill();
    void draw(std::initializer_list<int> operands, int maxNumber);
    void answer(const QString &reply);
    void activate(QWidget *window);

    std::unique_ptr<Form11> m_form;
    std::deque<float> m_draws;
    QList<common::MessageRecord> m_messages;
};

void TestForm11::init()
{
    // The settings file must live under a folder the test run chose, since the next line deletes
    // it.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    // Removing the store makes each test start as a first run, with every key "(absent)".
    QFile::remove(common::SettingsStore().filePath());
    // Message boxes go into m_messages, so a test can count them; unsavedSettingsAreToldOnce
    // depends on this.
    common::setMessageBoxSink([this](const common::MessageRecord &m) { m_messages.append(m); });
}

void TestForm11::cleanup()
{
    m_form.reset();
    // Undoes unsavedSettingsAreToldOnce, which points the INI user path at a file; without this
    // the later tests would also fail to save.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    m_draws.clear();
    m_messages.clear();
    common::setMessageBoxSink({});
    // Removed after the window is gone, so nothing it wrote while being destroyed reaches the next
    // test.
    QFile::remove(common::SettingsStore().filePath());
    // Windows closed with WA_DeleteOnClose go at the next event round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form11 &TestForm11::openDrill()
{
    m_form = std::make_unique<Form11>();
    // Each draw takes the queue's front; an empty queue gives 0.0f, so a test that does not care
    // about operands may leave m_draws empty.
    m_form->setRandomSource([this] {
        if (m_draws.empty())
            return 0.0f;
        const float r = m_draws.front();
        m_draws.pop_front();
        return r;
    });
    // The window is shown and then made active, because activation is when it reloads the store
    // and clears the tally (see settingsWindowWrites and
    // tallyResetsWhenActivatedFromProgramWindow).
    m_form->show();
    activate(m_form.get());
    return *m_form;
}

void TestForm11::draw(std::initializer_list<int> operands, int maxNumber)
{
    // One draw per operand, taken in order. The window may place them in either order: in
    // problemShowsNumberAndOperands the draws 5 then 9 with "－" show as "9-5".
    for (int operand : operands)
        m_draws.push_back(pick(operand, maxNumber));
}

void TestForm11::answer(const QString &reply)
{
    // The reply is set rather than typed, so full-width or empty text reaches the judge unchanged;
    // Command7 is "入力", which judges.
    m_form->Text2->setText(reply);
    QTest::mouseClick(m_form->Command7, Qt::LeftButton);
}

void TestForm11::activate(QWidget *window)
{
    window->activateWindow();
    // QTRY waits for the activation event, which on the platform arrives later than the call
    // returns.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void TestForm11::firstRunDefaults()
{
    Form11 &form = openDrill();
    // With no store the defaults are largest operand 10, ten problems and 1.5 seconds.
    QCOMPARE(form.settings(), (DrillSettings{10, 10, 1500}));
    QCOMPARE(form.windowTitle(), QStringLiteral("Brenquist"));
    QVERIFY(!form.windowIcon().isNull());

    // A double-click on the problem box opens the settings window as a modal window.
    QTest::mouseDClick(form.Text1, Qt::LeftButton);
    Form10 *settings = form.settingsWindow();
    QVERIFY(settings);
    QTRY_VERIFY(settings->isVisible());
    QVERIFY(settings->isModal());
    QCOMPARE(settings->windowTitle(), QStringLiteral("Brenquistの設定"));
    QVERIFY(settings->Option1[0]->isChecked());
    QCOMPARE(settings->Option1[0]->text(), QStringLiteral("１０"));
    QVERIFY(settings->Option2[0]->isChecked());
    QCOMPARE(settings->Option2[0]->text(), QStringLiteral("１０問"));
    QVERIFY(settings->Option3[2]->isChecked());
    QCOMPARE(settings->Option3[2]->text(), QStringLiteral("１．５秒"));
    // The frames and their options are the window's colour.
    const QImage look = settings->grab().toImage();
    // Pixels near the bottom-left and near the right edge inside each frame must be the window's
    // #80FFFF, so a frame or its options painting their own ground would fail here.
    for (QWidget *frame : {static_cast<QWidget *>(settings->Frame1), static_cast<QWidget *>(settings->Frame3)}) {
        QCOMPARE(look.pixelColor(frame->mapTo(settings, QPoint(8, frame->height() - 8))), common::rgb(0x80FFFF));
        QCOMPARE(look.pixelColor(frame->mapTo(settings, QPoint(frame->width() - 12, 40))), common::rgb(0x80FFFF));
    }

    // Opening the settings window writes nothing; only closing it does, and then it writes all
    // three keys.
    QCOMPARE(storedText(1), QStringLiteral("(absent)"));
    QTest::mouseClick(settings->Command1, Qt::LeftButton);
    QCOMPARE(storedText(1), QStringLiteral("10"));
    QCOMPARE(storedText(2), QStringLiteral("10"));
    QCOMPARE(storedText(3), QStringLiteral("1500"));
}

void TestForm11::settingsWindowWrites_data()
{
    // The indexes pick options in each group; the rows show Option1[6] is 1000, Option2[4] is 100,
    // Option3[4] is 3000 ms, Option3[5] ("無限大") stores 60 and Option3[0] stores 500.
    QTest::addColumn<int>("maxIndex");
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<int>("timeIndex");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("OK, largest of each") << 6 << 4 << 4 << false << QStringList{"1000", "100", "3000"};
    QTest::newRow("OK, 無限大 stores 60") << 1 << 2 << 5 << false << QStringList{"20", "30", "60"};
    QTest::newRow("close box writes too") << 5 << 3 << 0 << true << QStringList{"500", "50", "500"};
}

void TestForm11::settingsWindowWrites()
{
    QFETCH(int, maxIndex);
    QFETCH(int, countIndex);
    QFETCH(int, timeIndex);
    QFETCH(bool, closeBox);
    QFETCH(QStringList, stored);

    Form11 &form = openDrill();
    QTest::mouseDClick(form.Text1, Qt::LeftButton);
    QPointer<Form10> settings = form.settingsWindow();
    QTRY_VERIFY(settings && settings->isActiveWindow());
    QTest::mouseClick(settings->Option1[maxIndex], Qt::LeftButton);
    QTest::mouseClick(settings->Option2[countIndex], Qt::LeftButton);
    QTest::mouseClick(settings->Option3[timeIndex], Qt::LeftButton);
    QVERIFY(settings->Option3[timeIndex]->isChecked());
    // Choosing options writes nothing until the window closes.
    QCOMPARE(storedText(1), QStringLiteral("(absent)"));
    // The close box and OK both save; a null QPointer afterwards shows the window was deleted once
    // closed.
    if (closeBox)
        settings->close();
    else
        QTest::mouseClick(settings->Command1, Qt::LeftButton);
    QTRY_VERIFY(!settings);
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), stored);

    // The drill window takes the new values when it becomes active again.
    activate(&form);
    // DrillSettings holds qint16 fields, so the stored strings are converted to that width before
    // comparing.
    QCOMPARE(form.settings(), (DrillSettings{qint16(stored[0].toInt()), qint16(stored[1].toInt()),
                                             qint16(stored[2].toInt())}));
}

void TestForm11::valueOutsideTheListsReadsAsDefault()
{
    // A hand-edited store: values no option offers read as their setting's
    // default in both windows, and the settings window writes the defaults.
    store(7, 20, 800);
    Form11 &form = openDrill();
    QCOMPARE(form.settings(), (DrillSettings{10, 20, 1500}));
    QTest::mouseDClick(form.Text1, Qt::LeftButton);
    QPointer<Form10> settings = form.settingsWindow();
    QTRY_VERIFY(settings && settings->isVisible());
    QVERIFY(settings->Option1[0]->isChecked());
    QVERIFY(settings->Option2[1]->isChecked());
    QVERIFY(settings->Option3[2]->isChecked());
    QTest::mouseClick(settings->Command1, Qt::LeftButton);
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), (QStringList{"10", "20", "1500"}));
}

void TestForm11::menuChoiceIsWrittenWhenDrillCloses()
{
    Form11 &form = openDrill();
    // Menu choices change only the drill's working copy; nothing reaches the store until the drill
    // window closes.
    form.dddItems[5]->trigger(); // "500"
    form.tttItems[5]->trigger(); // "∞"
    form.mmmItems[1]->trigger(); // "20"
    // "∞" shows as a display time of 60, the value the store keeps for it.
    QCOMPARE(form.settings(), (DrillSettings{500, 20, 60}));
    QCOMPARE(storedText(1), QStringLiteral("(absent)"));
    form.close();
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), (QStringList{"500", "20", "60"}));
}

void TestForm11::settingsWindowOverridesMenuChoice()
{
    store(30, 10, 1500);
    Form11 &form = openDrill();
    // The settings window below shows the stored 30, not this 500, and its OK puts 30 back into
    // the drill on the next activation.
    form.dddItems[5]->trigger(); // "500", only in the drill's working copy
    QCOMPARE(form.settings().maxNumber, qint16(500));

    QTest::mouseDClick(form.Text1, Qt::LeftButton);
    QPointer<Form10> settings = form.settingsWindow();
    QTRY_VERIFY(settings && settings->isActiveWindow());
    QVERIFY(settings->Option1[2]->isChecked()); // the stored 30
    QTest::mouseClick(settings->Command1, Qt::LeftButton);
    QCOMPARE(storedText(1), QStringLiteral("30"));
    activate(&form);
    QCOMPARE(form.settings().maxNumber, qint16(30));
}

void TestForm11::unsavedSettingsAreToldOnce()
{
    // The config folder is a file: no save can succeed. The settings window
    // tells so when it closes; the drill window's save at the end says
    // nothing more in the same run.
    QTemporaryDir dir;
    // A plain file named .config inside the temporary folder; pointing the INI user path at it
    // leaves every save with no folder to write into.
    const QString notAFolder = dir.filePath(QStringLiteral(".config"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, notAFolder);

    Form11 &form = openDrill();
    QTest::mouseDClick(form.Text1, Qt::LeftButton);
    QPointer<Form10> settings = form.settingsWindow();
    QTRY_VERIFY(settings && settings->isVisible());
    QTest::mouseClick(settings->Option1[3], Qt::LeftButton); // 50
    QTest::mouseClick(settings->Command1, Qt::LeftButton);
    QTRY_VERIFY(!settings);
    // Exactly one message, naming the path, when the settings window fails to save.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Brenquist"));
    QVERIFY2(m_messages.at(0).text.contains(notAFolder), qPrintable(m_messages.at(0).text));

    // A menu change makes the drill window save on close; that save fails too, but the count stays
    // at one.
    form.dddItems[5]->trigger();
    form.close();
    QCOMPARE(m_messages.size(), 1);
}

void TestForm11::rightPressOpensMenuOnlyOnEnabledButtons()
{
    Form11 &form = openDrill();
    QCOMPARE(form.sset->title(), QStringLiteral("設定"));
    QCOMPARE(form.mmm->title(), QStringLiteral("問題数"));
    QCOMPARE(form.ttt->title(), QStringLiteral("表示時間（秒）"));
    QCOMPARE(form.ddd->title(), QStringLiteral("最大数"));
    QCOMPARE(form.tttItems[5]->text(), QStringLiteral("∞"));

    // A left click on "－" starts a drill rather than opening the menu.
    QTest::mousePress(form.Command2, Qt::LeftButton);
    QTest::mouseRelease(form.Command2, Qt::LeftButton);
    QVERIFY(!form.sset->isVisible()); // the left button starts the drill instead
    QCOMPARE(form.operation(), QChar('-'));

    // During the drill "＋" is disabled (operationButtonSkipsProblem), so a right press on it opens
    // nothing.
    QTest::mousePress(form.Command1, Qt::RightButton);
    QVERIFY(!form.sset->isVisible()); // disabled during the drill
    QTest::mouseRelease(form.Command1, Qt::RightButton);

    // The running operation's own button stays enabled and a right press on it opens the menu.
    QTest::mousePress(form.Command2, Qt::RightButton);
    QTRY_VERIFY(form.sset->isVisible());
    form.sset->hide();
}

void TestForm11::menuChoiceAppliesFromNextProblem()
{
    store(10, 20, 60);
    Form11 &form = openDrill();
    // 1 - 2^-24 is the largest float below 1, so every draw gives the largest operand: 10 now and
    // 1000 after the menu change. Six draws cover the first three problems; later problems draw
    // from the empty queue.
    const float top = 1.0f - 1.0f / float(1 << 24);
    m_draws = {top, top, top, top, top, top};
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..10+10="));
    // A stored 60 ("∞") becomes the timer's interval as it stands.
    QCOMPARE(form.Timer1->interval(), 60);

    // The menu changes apply when the next problem is drawn; the problem on view keeps its
    // operands and its timer interval.
    form.dddItems[6]->trigger(); // "1000"
    form.tttItems[0]->trigger(); // "0.5"
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..10+10=")); // the problem on view stays
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), QStringLiteral("(2)..1000+1000="));
    QCOMPARE(form.answerText(), QStringLiteral("2000"));
    QCOMPARE(form.Timer1->interval(), 500);

    // Nine more skips reach problem 10; the next press, with the count now 10, ends the drill, and
    // since every problem was skipped there is no score.
    form.mmmItems[0]->trigger(); // "10": the drill now ends after problem 10
    for (int i = 2; i < 10; ++i)
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(form.problemNo(), 10);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(form.problemNo(), 0);
    QCOMPARE(form.Text1->text(), QStringLiteral("解答した問題はありませんでした"));
}

void TestForm11::operandsCoverOneToMaximum()
{
    store(10, 100, 60);
    Form11 &form = openDrill();
    // An empty function hands the window back its own source, so this checks the real range rather
    // than the queue.
    form.setRandomSource({}); // the window's own clock-seeded source
    QSet<int> seen;
    // Three hundred presses with a 100-problem drill take in the ends of drills, where problemNo()
    // is 0 and no operands are checked.
    for (int i = 0; i < 300; ++i) {
        QTest::mouseClick(form.Command3, Qt::LeftButton); // next problem, or a new drill
        if (form.problemNo() == 0)
            continue;
        for (int operand : {form.problem().operandA, form.problem().operandB}) {
            QVERIFY2(operand >= 1 && operand <= 10, qPrintable(QString::number(operand)));
            seen.insert(operand);
        }
    }
    // Every value from 1 to 10 appears, so neither end of the range is missed.
    QCOMPARE(seen.size(), 10);
}

void TestForm11::subtractionNeverNegative()
{
    store(1000, 100, 60);
    Form11 &form = openDrill();
    form.setRandomSource({});
    for (int i = 0; i < 200; ++i) {
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        if (form.problemNo() == 0)
            continue;
        QVERIFY(form.problem().operandA >= form.problem().operandB);
    }
    // Equal operands give 0, the one case where both are the same; the queue-backed source is put
    // back for it.
    draw({5, 5}, 1000);
    form.setRandomSource([this] {
        const float r = m_draws.empty() ? 0.0f : m_draws.front();
        if (!m_draws.empty())
            m_draws.pop_front();
        return r;
    });
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Text1->text().section(QStringLiteral(".."), 1), QStringLiteral("5-5="));
    answer(QStringLiteral("0"));
    QCOMPARE(form.Text1->text(), QStringLiteral("よくできました！"));
}

void TestForm11::answerIsJudgedAsExactText_data()
{
    // Buttons 0 to 3 are Command1 to Command4; the "expected" column is the text the window judges
    // against.
    QTest::addColumn<int>("button"); // 0 "＋" … 3 "／"
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("expected");

    // Each quotient's expected text has seven significant digits: 7/3 is "2.333333" and 3/997 is
    // "0.003009027", and any other spelling of the same number is wrong.
    QTest::newRow("7/3 exact") << 3 << 10 << 7 << 3 << "2.333333" << true << "2.333333";
    QTest::newRow("7/3 short") << 3 << 10 << 7 << 3 << "2.33" << false << "2.333333";
    QTest::newRow("7/3 long") << 3 << 10 << 7 << 3 << "2.3333333" << false << "2.333333";
    QTest::newRow("7/3 full-width") << 3 << 10 << 7 << 3 << "２．３３３３３３" << false << "2.333333";
    QTest::newRow("6/3 is 2") << 3 << 10 << 6 << 3 << "2" << true << "2";
    QTest::newRow("6/3 not 2.0") << 3 << 10 << 6 << 3 << "2.0" << false << "2";
    QTest::newRow("3/997") << 3 << 1000 << 3 << 997 << "0.003009027" << true << "0.003009027";
    QTest::newRow("sum") << 0 << 10 << 10 << 9 << "19" << true << "19";
    QTest::newRow("empty reply") << 0 << 10 << 10 << 9 << "" << false << "19";
    QTest::newRow("leading zero") << 0 << 10 << 10 << 9 << "019" << false << "19";
    QTest::newRow("leading space") << 0 << 10 << 10 << 9 << " 19" << false << "19";
    QTest::newRow("full-width digits") << 0 << 10 << 10 << 9 << "１９" << false << "19";
    QTest::newRow("largest product") << 2 << 1000 << 1000 << 1000 << "1000000" << true << "1000000";
    // 16960 is 1000000 less 15 × 65536, so this row fails if the product were cut to 16 bits.
    QTest::newRow("product wrapped to 16 bits") << 2 << 1000 << 1000 << 1000 << "16960" << false << "1000000";
}

void TestForm11::answerIsJudgedAsExactText()
{
    QFETCH(int, button);
    QFETCH(int, maxNumber);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, reply);
    QFETCH(bool, right);
    QFETCH(QString, expected);

    store(maxNumber, 10, 60);
    Form11 &form = openDrill();
    draw({a, b}, maxNumber);
    const std::array buttons = {form.Command1, form.Command2, form.Command3, form.Command4};
    QTest::mouseClick(buttons[button], Qt::LeftButton);
    QCOMPARE(form.answerText(), expected);

    // Typed where the characters are typable, so the reply goes through the box.
    if (reply.isEmpty() || reply.at(0).unicode() < 128)
        QTest::keyClicks(form.Text2, reply);
    else
        form.Text2->setText(reply);
    QCOMPARE(form.Text2->text(), reply);
    QTest::mouseClick(form.Command7, Qt::LeftButton);

    QCOMPARE(form.Text1->text(), right ? QStringLiteral("よくできました！")
                                       : QStringLiteral("残念でした答えは%1でした").arg(expected));
    // A long verdict must show from its first character, not scrolled to its end.
    QCOMPARE(form.Text1->cursorPosition(), 0); // a long message shows from its start
    QCOMPARE(form.rightCount(), right ? 1 : 0);
    QCOMPARE(form.wrongCount(), right ? 0 : 1);
    QVERIFY(form.Command8->isVisible());
    QVERIFY(form.Command5->isEnabled());
    // After a verdict "次へ" lies over "入力", which stays enabled underneath.
    QVERIFY(form.Command7->isEnabled()); // covered, not disabled
}

void TestForm11::problemShowsNumberAndOperands()
{
    store(20, 10, 60);
    Form11 &form = openDrill();
    // Six draws for three subtraction problems; each pair shows larger first, so 5, 9 gives 9-5,
    // 4, 12 gives 12-4 and 12, 7 gives 12-7.
    draw({5, 9, 4, 12, 12, 7}, 20);
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..9-5="));
    // Starting a drill moves the focus into the answer box.
    QVERIFY(form.Text2->hasFocus());
    answer(QStringLiteral("4"));
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), QStringLiteral("(2)..12-4="));
    // The next problem clears the answer box and hides "次へ".
    QVERIFY(form.Text2->text().isEmpty());
    QVERIFY(!form.Command8->isVisible());
    answer(QStringLiteral("8"));
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), QStringLiteral("(3)..12-7="));
}

void TestForm11::drillScores_data()
{
    // r right, w wrong, s skipped with the operation button, e "終わり".
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("score");

    // Scores are rounded to a whole percent: 7 of 10 is 70, 1 of 8 is 12.5 going to 12, 3 of 8 is
    // 37.5 going to 38, 2 of 3 is 66.7 going to 67.
    QTest::newRow("7 of 10") << 10 << "rrwrrwrrwr" << "正解率＝70％でした";
    // A half goes to the even neighbour. (A stored count of 8, no longer
    // readable, once gave these; "終わり" after eight answers does now.)
    QTest::newRow("1 of 8 then 終わり") << 10 << "rwwwwwwwe" << "正解率＝12％でした";
    QTest::newRow("3 of 8 then 終わり") << 10 << "rwrwrwwwe" << "正解率＝38％でした";
    QTest::newRow("2 of 3 then 終わり") << 10 << "rwre" << "正解率＝67％でした";
    QTest::newRow("none right") << 10 << "wwwe" << "正解率＝0％でした";
    // Skipped problems count neither way: five right out of five answered is 100 percent.
    QTest::newRow("skips count for nothing") << 10 << "srsrsrsrsr" << "正解率＝100％でした";
    QTest::newRow("all skipped") << 10 << "ssssssssss" << "解答した問題はありませんでした";
}

void TestForm11::drillScores()
{
    QFETCH(int, problemCount);
    QFETCH(QString, moves);
    QFETCH(QString, score);

    store(10, problemCount, 60);
    Form11 &form = openDrill();
    // Every problem is 3+4 under "＋", so "7" is right and "8" is wrong.
    draw({3, 4}, 10);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // "終わり" cannot end a drill before any answer.
    QVERIFY(!form.Command5->isEnabled()); // nothing answered yet
    for (int i = 0; i < moves.size(); ++i) {
        // Each move starts from the problem it expects, one number per move.
        QVERIFY2(form.problemNo() == i + 1, qPrintable(form.Text1->text()));
        draw({3, 4}, 10);
        switch (moves[i].unicode()) {
        case 'r':
        case 'w':
            answer(moves[i] == QLatin1Char('r') ? QStringLiteral("7") : QStringLiteral("8"));
            QTest::mouseClick(form.Command8, Qt::LeftButton);
            break;
        case 's':
            // The running "＋" pressed again skips the problem unanswered.
            QTest::mouseClick(form.Command1, Qt::LeftButton);
            break;
        case 'e':
            // "終わり" is pressed after an answer and its "次へ", and ends the drill with the score so
            // far.
            QTest::mouseClick(form.Command5, Qt::LeftButton);
            break;
        }
    }
    QCOMPARE(form.Text1->text(), score);
    // The score line's size is 18 points, smaller when the line would not
    // show whole (longLinesShowWhole).
    QVERIFY(form.Text1->font().pixelSize() <= common::windowFont(common::kProportionalGothicFace, 18).pixelSize());
    // Ending a drill clears the number and both counts, and disables "入力" and "終わり" until the next
    // drill.
    QCOMPARE(form.problemNo(), 0);
    QCOMPARE(form.rightCount() + form.wrongCount(), 0);
    QVERIFY(!form.Command7->isEnabled());
    QVERIFY(!form.Command5->isEnabled());
    for (auto *button : {form.Command1, form.Command2, form.Command3, form.Command4})
        QVERIFY(button->isEnabled());

    // Another drill can start at once with any operation; the score stays
    // until its first problem replaces it.
    m_draws.clear();
    draw({6, 2}, 10);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..6/2="));
}

void TestForm11::longLinesShowWhole_data()
{
    // The longest texts the problem box gets, each in its own size.
    QTest::addColumn<int>("button"); // 0 "＋" … 3 "／"
    QTest::addColumn<int>("skips");  // problems skipped before the one judged
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("reply"); // empty: no answer
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");

    // The first row skips 99 problems to show the three-digit number; "nothing answered" skips all
    // 100 so the next press ends the drill.
    QTest::newRow("problem 100, largest operands") << 3 << 99 << 1000 << 1000 << "" << "(100)..1000/1000=" << 22.0;
    QTest::newRow("largest product, wrong") << 2 << 0 << 1000 << 1000 << "1" << "残念でした答えは1000000でした" << 15.0;
    QTest::newRow("longest quotient, wrong") << 3 << 0 << 1 << 999 << "1" << "残念でした答えは0.001001001でした" << 15.0;
    QTest::newRow("quotient 1000/721, wrong") << 3 << 0 << 1000 << 721 << "1" << "残念でした答えは1.386963でした" << 15.0;
    QTest::newRow("full score") << 0 << 0 << 1 << 1 << "2" << "正解率＝100％でした" << 18.0;
    QTest::newRow("nothing answered") << 0 << 100 << 1 << 1 << "" << "解答した問題はありませんでした" << 18.0;
}

void TestForm11::longLinesShowWhole()
{
    QFETCH(int, button);
    QFETCH(int, skips);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, reply);
    QFETCH(QString, text);
    QFETCH(double, points);

    store(1000, 100, 60);
    Form11 &form = openDrill();
    const std::array buttons = {form.Command1, form.Command2, form.Command3, form.Command4};
    for (int i = 0; i < skips; ++i) {
        draw({a, b}, 1000);
        QTest::mouseClick(buttons[button], Qt::LeftButton);
    }
    draw({a, b}, 1000);
    QTest::mouseClick(buttons[button], Qt::LeftButton);
    if (!reply.isEmpty()) {
        answer(reply);
        // Only the score row presses "終わり"; the wrong-answer rows are checked while the verdict is
        // on view.
        if (text.startsWith(QStringLiteral("正解率")))
            QTest::mouseClick(form.Command5, Qt::LeftButton);
    }
    QCOMPARE(form.Text1->text(), text);

    // The whole line inside the box, with its ink clear of the edge where a
    // line too long for the box is cut off; at the table's size when it fits.
    const QFont design = common::windowFont(common::kProportionalGothicFace, points);
    QVERIFY(form.Text1->font().pixelSize() <= design.pixelSize());
    QCOMPARE(form.Text1->font().families(), design.families());
    const int frame = form.Text1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, form.Text1);
    // The rightmost column a line edit paints text into: its width less one, the frame and the
    // margin of 2.
    const int textRight = form.Text1->width() - 1 - frame - 2; // a line edit's margin of 2
    // The area reaches one column past textRight, so ink touching the cut edge is found rather
    // than missed.
    const QRect inside(QPoint(frame + 1, frame + 1), QPoint(textRight + 1, form.Text1->height() - frame - 2));
    // Ink is every pixel differing from the box's ground #A0FB82.
    const QRect inked = ink::bounds(form.Text1->grab().toImage(), inside, qRgb(0xA0, 0xFB, 0x82));
    QVERIFY(!inked.isNull());
    // Strictly left of textRight, so the last glyph is not clipped.
    QVERIFY2(inked.right() < textRight, qPrintable(QStringLiteral("%1 of %2").arg(inked.right()).arg(textRight)));
    QCOMPARE(form.Text1->cursorPosition(), 0);
}

void TestForm11::operationButtonSkipsProblem()
{
    Form11 &form = openDrill();
    draw({2, 3}, 10);
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    // While "＊" runs, the other three operation buttons are disabled.
    QVERIFY(!form.Command1->isEnabled() && !form.Command2->isEnabled() && !form.Command4->isEnabled());
    answer(QStringLiteral("6"));
    QCOMPARE(form.rightCount(), 1);

    // Pressed again while the verdict is on view: the next problem comes
    // while "次へ" stays, so the display timer leaves it alone.
    draw({4, 5}, 10);
    // The skip while "次へ" shows brings problem 2 and leaves "次へ" on view, so the timer does not
    // hide the new problem.
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QCOMPARE(form.problemNo(), 2);
    QCOMPARE(form.Text1->text(), QStringLiteral("(2)..4*5="));
    QVERIFY(form.Command8->isVisible());

    QTest::mouseClick(form.Command8, Qt::LeftButton);
    draw({1, 1}, 10);
    // Problem 3 is skipped unanswered, so the counts stay at one right and none wrong.
    QTest::mouseClick(form.Command3, Qt::LeftButton); // skip problem 3 unanswered
    QCOMPARE(form.problemNo(), 4);
    QCOMPARE(form.rightCount(), 1);
    QCOMPARE(form.wrongCount(), 0);
}

void TestForm11::reachedCountIsWithdrawn()
{
    store(10, 10, 60);
    Form11 &form = openDrill();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // Nine right answers and "次へ" bring problem 10 of a 10-problem drill.
    for (int i = 1; i < 10; ++i) {
        QVERIFY(form.mmmItems[0]->isVisible());
        answer(form.answerText());
        QTest::mouseClick(form.Command8, Qt::LeftButton);
    }
    QCOMPARE(form.problemNo(), 10);
    QVERIFY(form.Text1->text().startsWith(QStringLiteral("(10)..")));
    // Once problem 10 is on view, the count 10 can no longer end the drill, so its menu item is
    // hidden while 20 stays.
    QVERIFY(!form.mmmItems[0]->isVisible());
    QVERIFY(form.mmmItems[1]->isVisible());
    Form10 *settings = form.settingsWindow();
    // The settings window is created hidden just to disable its matching option.
    QVERIFY(settings); // loaded, hidden, to carry the withdrawal
    QVERIFY(!settings->isVisible());
    QVERIFY(!settings->Option2[0]->isEnabled());
    QVERIFY(settings->Option2[1]->isEnabled());

    answer(form.answerText());
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    // When the drill ends the count 10 is offered again in both places.
    QCOMPARE(form.Text1->text(), QStringLiteral("正解率＝100％でした"));
    QVERIFY(form.mmmItems[0]->isVisible());
    QVERIFY(settings->Option2[0]->isEnabled());
}

void TestForm11::tallyResetsWhenActivatedFromProgramWindow_data()
{
    QTest::addColumn<bool>("viaSettings");
    QTest::newRow("after the settings window closes") << true;
    QTest::newRow("back from the make-10 window") << false;
}

void TestForm11::tallyResetsWhenActivatedFromProgramWindow()
{
    QFETCH(bool, viaSettings);
    store(10, 10, 60);
    Form11 &form = openDrill();
    // Problem 1 is 1+2 (answered 3, right), problem 2 is 3+4 (answered 0, wrong); 5 and 6 wait for
    // the next problem.
    draw({1, 2, 3, 4, 5, 6}, 10);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    answer(QStringLiteral("3"));
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    answer(QStringLiteral("0"));
    QCOMPARE(form.problemNo(), 2);
    QCOMPARE(form.rightCount(), 1);
    QCOMPARE(form.wrongCount(), 1);

    if (viaSettings) {
        QTest::mouseDClick(form.Text1, Qt::LeftButton);
        QPointer<Form10> settings = form.settingsWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(settings.data()));
        // Losing activation to the settings window does not clear the tally.
        QCOMPARE(form.problemNo(), 2);
        QTest::mouseClick(settings->Command1, Qt::LeftButton);
        QTRY_VERIFY(!settings);
    } else {
        QTest::mouseClick(form.Command6, Qt::LeftButton);
        QPointer<Form12> makeTen = form.makeTenWindow();
        QVERIFY(makeTen);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(makeTen.data()));
        // The make-10 window is modeless, so the drill can be activated while it stays open.
        QVERIFY(!makeTen->isModal());
        QCOMPARE(form.problemNo(), 2);
    }
    activate(&form);

    // Becoming active again after the settings or make-10 window clears the problem number and
    // both counts.
    QCOMPARE(form.problemNo(), 0);
    QCOMPARE(form.rightCount(), 0);
    QCOMPARE(form.wrongCount(), 0);
    // The verdict stays on view; the next problem is numbered (1).
    QVERIFY(form.Command8->isVisible());
    QTest::mouseClick(form.Command8, Qt::LeftButton);
    // The next problem is numbered from 1 again and takes the queued 5 and 6.
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..5+6="));
}

void TestForm11::messageBoxDoesNotResetTally()
{
    Form11 &form = openDrill();
    draw({1, 2}, 10);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    answer(QStringLiteral("3"));
    QCOMPARE(form.rightCount(), 1);

    // A non-modal box owned by the drill takes the activation, yet the drill's tally survives it,
    // unlike the program's own windows.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Brenquist"), QStringLiteral("x"), QMessageBox::Ok, &form);
    box.setModal(false);
    box.show();
    activate(&box);
    box.hide();
    activate(&form);
    QCOMPARE(form.rightCount(), 1);
    QCOMPARE(form.problemNo(), 1);
}

void TestForm11::displayTimerHidesProblem()
{
    // A display time of 500 ms.
    store(10, 10, 500);
    Form11 &form = openDrill();
    draw({3, 4}, 10);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..3+4="));
    QCOMPARE(form.Timer1->interval(), 500);
    // The problem box clears once the timer fires; the timeout of 2000 leaves room for a slow run.
    QTRY_VERIFY_WITH_TIMEOUT(form.Text1->text().isEmpty(), 2000);
    const qint64 elapsed = clock.elapsed();
    // Between 490 and 1200 ms: not early, and not many intervals late.
    QVERIFY2(elapsed >= 490 && elapsed < 1200, qPrintable(QString::number(elapsed)));
    // The timer fires once and stops.
    QVERIFY(!form.Timer1->isActive());

    // The answer is still judged against the hidden problem.
    answer(QStringLiteral("7"));
    QCOMPARE(form.Text1->text(), QStringLiteral("よくできました！"));
}

void TestForm11::infiniteDisplayKeepsProblem()
{
    store(10, 10, 60);
    Form11 &form = openDrill();
    draw({3, 4}, 10);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // For "∞" the timer starts with its 60 and stops itself without clearing the problem.
    QVERIFY(form.Timer1->isActive()); // started for "∞" too …
    QTRY_VERIFY(!form.Timer1->isActive()); // … and it stops itself
    // Far beyond 60 ms, the problem is still on view.
    QTest::qWait(600);
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..3+4="));
}

void TestForm11::answerBeforeTimeoutKeepsVerdict()
{
    store(10, 10, 500);
    Form11 &form = openDrill();
    draw({3, 4}, 10);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    answer(QStringLiteral("7"));
    // A verdict stops the display timer, so the 500 ms never clears it.
    QVERIFY(!form.Timer1->isActive());
    QTest::qWait(700);
    QCOMPARE(form.Text1->text(), QStringLiteral("よくできました！"));
}

void TestForm11::closingDrillDiscardsHiddenSettingsWindow()
{
    store(30, 20, 1000);
    Form11 &form = openDrill();
    // The make-10 window is opened and left open behind the drill.
    QTest::mouseClick(form.Command6, Qt::LeftButton);
    QPointer<Form12> makeTen = form.makeTenWindow();
    QTRY_VERIFY(makeTen && makeTen->isVisible());
    activate(&form);

    form.dddItems[5]->trigger(); // "500", newer than the store
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // The first press starts the drill and nine skips bring problem 10, which loads the hidden
    // settings window to withdraw the count 10.
    for (int i = 1; i < 10; ++i)
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    QPointer<Form10> settings = form.settingsWindow();
    QVERIFY(settings && !settings->isVisible()); // loaded for the withdrawal of 10

    form.close();
    // The close saves the drill's working copy, 500 with the stored 20 and 1000; the hidden
    // settings window, which read 30, writes nothing over it.
    QCOMPARE((QStringList{storedText(1), storedText(2), storedText(3)}), (QStringList{"500", "20", "1000"}));
    // The hidden settings window is gone at once; the make-10 window goes at a later event round,
    // hence QTRY.
    QVERIFY(!settings);
    QTRY_VERIFY(!makeTen);
}

void TestForm11::answerBoxHasNoInputMethod()
{
    Form11 &form = openDrill();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QVERIFY(form.Text2->hasFocus());
    // No input method stands between the keys and the box, so typed digits arrive as they are.
    QVERIFY(!form.Text2->testAttribute(Qt::WA_InputMethodEnabled));
}

// One QApplication runs every slot, which is why init and cleanup reset the store, the message
// sink and the settings path.
QTEST_MAIN(TestForm11)
#include "tst_form11.moc"
