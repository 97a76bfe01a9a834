// The drill program by keyboard and through the accessibility bus: each
// window's tree named and with press actions where a click acts, a drill
// played by keys alone, the settings by keys, Escape on the secondary
// windows, the forced colours under a dark desktop palette, and the
// problems, judgements, score and make-10 results heard as they appear.

#include "drill/drillwindow.h"
#include "drill/maketenwindow.h"
#include "drill/settingswindow.h"

#include "common/accessibility.h"
#include "common/announcements.h"
#include "common/ink.h"
#include "common/settingsstore.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/messages.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

using namespace brenquist;

namespace {

// Places of "＋", "－", "＊" and "／" in DrillWindow::operationButtons.
constexpr int kPlus = 0;
constexpr int kMinus = 1;
constexpr int kTimes = 2;
constexpr int kDivide = 3;

} // namespace

class TestDrillAccess final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void accessibilityTree_data();
    void accessibilityTree();
    void drillByKeys();
    void settingsByKeys();
    void escapeClosesSecondaryWindows();
    void forcedColoursUnderDarkPalette();
    void heardAsItAppears_data();
    void heardAsItAppears();
    void makeTenHeard_data();
    void makeTenHeard();

private:
    DrillWindow &openDrill();
    void tabTo(QWidget *control);
    // Tab to "？？？" and Return: the make-10 window, active (null when it
    // did not open).
    MakeTenWindow *openMakeTenByKeys(DrillWindow &drill);

    std::unique_ptr<DrillWindow> m_drill;
};

void TestDrillAccess::init()
{
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QFile::remove(common::SettingsStore().filePath());
    common::setMessageBoxSink([](const common::MessageRecord &) {});
}

void TestDrillAccess::cleanup()
{
    m_drill.reset();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
    QApplication::setPalette(QPalette());
    common::setMessageBoxSink({});
    QFile::remove(common::SettingsStore().filePath());
}

DrillWindow &TestDrillAccess::openDrill()
{
    m_drill = std::make_unique<DrillWindow>();
    // Operands 3 and 4, every time.
    m_drill->setRandomSource([n = 0]() mutable { return (n++ % 2 ? 3.5f : 2.5f) / 10.0f; });
    [this] { QVERIFY(a11y::showActive(m_drill.get())); }();
    return *m_drill;
}

void TestDrillAccess::tabTo(QWidget *control)
{
    QVERIFY(a11y::tabTo(control, QApplication::activeWindow()));
}

MakeTenWindow *TestDrillAccess::openMakeTenByKeys(DrillWindow &drill)
{
    tabTo(drill.makeTenButton);
    QTest::keyClick(drill.makeTenButton, Qt::Key_Return);
    MakeTenWindow *makeTen = drill.makeTenWindow();
    const bool active = makeTen && QTest::qWaitFor([makeTen] { return QApplication::activeWindow() == makeTen; });
    return active ? makeTen : nullptr;
}

void TestDrillAccess::accessibilityTree_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("drill window") << "drill";
    QTest::newRow("drill window, answered") << "drill answered";
    QTest::newRow("settings window") << "settings";
    QTest::newRow("make-10 window") << "make-10";
}

void TestDrillAccess::accessibilityTree()
{
    QFETCH(QString, window);
    DrillWindow &drill = openDrill();
    QWidget *shown = &drill;
    QList<QWidget *> clickable{drill.operationButtons[kPlus],  drill.operationButtons[kMinus],
                               drill.operationButtons[kTimes], drill.operationButtons[kDivide],
                               drill.finishButton,             drill.makeTenButton,
                               drill.enterButton};
    if (window == QLatin1String("drill answered")) {
        QTest::mouseClick(drill.operationButtons[kPlus], Qt::LeftButton);
        QTest::mouseClick(drill.enterButton, Qt::LeftButton);
        clickable = {drill.operationButtons[kPlus], drill.finishButton, drill.nextButton};
    } else if (window == QLatin1String("settings")) {
        QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
        shown = drill.settingsWindow();
        clickable = {drill.settingsWindow()->okButton};
    } else if (window == QLatin1String("make-10")) {
        QTest::mouseClick(drill.makeTenButton, Qt::LeftButton);
        shown = drill.makeTenWindow();
        clickable = {drill.makeTenWindow()->searchButton};
    }
    A11Y_VERIFY_WINDOW(shown, shown == &drill ? QAccessible::Window : QAccessible::Dialog, clickable);
}

void TestDrillAccess::drillByKeys()
{
    DrillWindow &drill = openDrill();
    // "＋" by Space; the answer box has the focus; Return on "入力" judges.
    tabTo(drill.operationButtons[kPlus]);
    QTest::keyClick(drill.operationButtons[kPlus], Qt::Key_Space);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(1)..3+4="));
    QCOMPARE(QApplication::focusWidget(), drill.answerBox);
    QTest::keyClicks(drill.answerBox, QStringLiteral("7"));
    tabTo(drill.enterButton);
    QTest::keyClick(drill.enterButton, Qt::Key_Return);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("よくできました！"));
    QCOMPARE(drill.rightCount(), 1);
    // "次へ" now covers "入力"; Tab reaches it, Return brings the next problem.
    tabTo(drill.nextButton);
    QTest::keyClick(drill.nextButton, Qt::Key_Return);
    QCOMPARE(drill.problemBox->text(), QStringLiteral("(2)..3+4="));
    // "終わり" by the press action ends the drill with the score.
    QAccessible::queryAccessibleInterface(drill.finishButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(drill.problemBox->text(), QStringLiteral("正解率＝100％でした"));
}

void TestDrillAccess::settingsByKeys()
{
    DrillWindow &drill = openDrill();
    // The context-menu key on an operation button opens the settings menu,
    // as a right press does.
    tabTo(drill.operationButtons[kMinus]);
    QTest::keyClick(drill.operationButtons[kMinus], Qt::Key_Menu);
    QTRY_VERIFY(drill.settingsMenu->isVisible());
    drill.settingsMenu->hide();

    // Return on the problem box opens the settings window, as a double-click.
    tabTo(drill.problemBox);
    QTest::keyClick(drill.problemBox, Qt::Key_Return);
    QPointer<SettingsWindow> settings = drill.settingsWindow();
    QVERIFY(settings);
    QTRY_COMPARE(QApplication::activeWindow(), settings.data());
    QCOMPARE(QApplication::activeModalWidget(), settings.data());
    // The arrow keys choose within a group; Escape closes the window as its
    // close box does, saving the choice.
    QRadioButton *first = settings->problemCountOptions[0];
    QVERIFY(first->isChecked());
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    QVERIFY(settings->problemCountOptions[1]->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!settings);
    QCOMPARE(common::SettingsStore().read(QStringLiteral("kiroku3"), QStringLiteral("2"), QString()),
             QStringLiteral("20"));
}

void TestDrillAccess::escapeClosesSecondaryWindows()
{
    DrillWindow &drill = openDrill();
    QPointer<MakeTenWindow> makeTen = openMakeTenByKeys(drill);
    QVERIFY(makeTen);
    // By keys alone: four digits, Tab to "検索", Return.
    QCOMPARE(QApplication::focusWidget(), makeTen->digitBox);
    QTest::keyClicks(makeTen->digitBox, QStringLiteral("1234"));
    tabTo(makeTen->searchButton);
    QTest::keyClick(makeTen->searchButton, Qt::Key_Return);
    QCOMPARE(makeTen->resultList->count(), 80);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!makeTen);
    QVERIFY(drill.isVisible());
}

void TestDrillAccess::forcedColoursUnderDarkPalette()
{
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    QApplication::setPalette(dark);
    DrillWindow &drill = openDrill();
    QTest::mouseDClick(drill.problemBox, Qt::LeftButton);
    SettingsWindow *settings = drill.settingsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(settings));

    // The options and the frame captions on #80FFFF are dark: every pixel of
    // their text that is not the ground is darker than it.
    const QRgb ground = qRgb(0x80, 0xFF, 0xFF);
    const auto darkText = [&](QWidget *control, const QRect &area) {
        return ink::darkLetters(control->grab().toImage(), area, ground) > 10;
    };
    for (QRadioButton *option : {settings->maxNumberOptions[0], settings->problemCountOptions[4], settings->displayTimeOptions[5]}) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        const QRect text = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
        QVERIFY2(darkText(option, text & option->rect()), qPrintable(option->text()));
    }
    const QFontMetrics metrics(settings->maxNumberFrame->font());
    const QRect caption(8, 0, metrics.horizontalAdvance(settings->maxNumberFrame->title()), metrics.height());
    QVERIFY(darkText(settings->maxNumberFrame, caption));

    // The answer box on #A0FB82 has dark text as well.
    drill.answerBox->setText(QStringLiteral("８８８"));
    const QImage box = drill.answerBox->grab().toImage();
    int letters = 0;
    int light = 0;
    for (int y = 3; y < box.height() - 3; ++y) {
        for (int x = 3; x < box.width() - 3; ++x) {
            const int gray = qGray(box.pixel(x, y));
            letters += gray < 64;
            light += gray > 240;
        }
    }
    QVERIFY(letters > 10);
    QCOMPARE(light, 0);
}

void TestDrillAccess::heardAsItAppears_data()
{
    QTest::addColumn<QString>("reply"); // typed before 入力; none: the step ends before it
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("＋: the problem") << QString() << "problem" << QStringList{QStringLiteral("(1)..3+4=")};
    QTest::newRow("入力, right: the judgement") << "7" << "judge" << QStringList{QStringLiteral("よくできました！")};
    QTest::newRow("入力, wrong: the judgement")
        << "8" << "judge" << QStringList{QStringLiteral("残念でした答えは7でした")};
    QTest::newRow("次へ: the next problem") << "7" << "next" << QStringList{QStringLiteral("(2)..3+4=")};
    QTest::newRow("終わり: the score") << "7" << "finish" << QStringList{QStringLiteral("正解率＝100％でした")};
}

void TestDrillAccess::heardAsItAppears()
{
    QFETCH(QString, reply);
    QFETCH(QString, step);
    QFETCH(QStringList, said);
    DrillWindow &drill = openDrill();
    a11y::AnnouncementRecorder recorder;
    tabTo(drill.operationButtons[kPlus]);
    QTest::keyClick(drill.operationButtons[kPlus], Qt::Key_Return);
    QWidget *focused = drill.answerBox;
    if (step != QLatin1String("problem")) {
        QTRY_COMPARE(recorder.said().size(), 1);
        QTest::keyClicks(drill.answerBox, reply);
        tabTo(drill.enterButton);
        focused = drill.enterButton;
        recorder.clear();
        QTest::keyClick(drill.enterButton, Qt::Key_Return);
    }
    if (step == QLatin1String("next")) {
        QTRY_COMPARE(recorder.said().size(), 1);
        tabTo(drill.nextButton);
        focused = drill.answerBox;
        recorder.clear();
        QTest::keyClick(drill.nextButton, Qt::Key_Return);
    } else if (step == QLatin1String("finish")) {
        QTRY_COMPARE(recorder.said().size(), 1);
        tabTo(drill.finishButton);
        recorder.clear();
        QTest::keyClick(drill.finishButton, Qt::Key_Return);
        // 終わり is off now: the focus has gone on to the next control.
        focused = QApplication::focusWidget();
        QVERIFY(focused != drill.finishButton);
    }
    QTRY_COMPARE(recorder.said(), said);
    QTest::qWait(50);
    QCOMPARE(recorder.said(), said); // once
    // The focus is where the drill puts it, and it moved before the text
    // was said.
    QCOMPARE(QApplication::focusWidget(), focused);
    if (step != QLatin1String("judge"))
        QVERIFY(recorder.lastFocus(focused) >= 0 && recorder.lastFocus(focused) < recorder.lastSaid());
}

void TestDrillAccess::makeTenHeard_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("said"); // how the text said begins
    QTest::addColumn<int>("length"); // its length in characters
    QTest::newRow("1234: the results") << "1234" << "検索結果 80 通り：1+2+3+4、1*2*3+4、" << -1;
    QTest::newRow("1111: the message") << "1111" << "不可能でした" << 6;
    QTest::newRow("12a4: the message after the box's") << "12a4" << "不可能でした" << 6;
}

void TestDrillAccess::makeTenHeard()
{
    QFETCH(QString, digits);
    QFETCH(QString, said);
    QFETCH(int, length);
    DrillWindow &drill = openDrill();
    QPointer<MakeTenWindow> makeTen = openMakeTenByKeys(drill);
    QVERIFY(makeTen);
    QTest::keyClicks(makeTen->digitBox, digits);
    tabTo(makeTen->searchButton);
    a11y::AnnouncementRecorder recorder;
    QTest::keyClick(makeTen->searchButton, Qt::Key_Return);
    QTRY_COMPARE(recorder.said().size(), 1);
    QTest::qWait(50);
    QCOMPARE(recorder.said().size(), 1);
    const QString text = recorder.said().front();
    QVERIFY2(text.startsWith(said), qPrintable(text));
    if (length >= 0)
        QCOMPARE(text.size(), length);
    else // every line of the list
        QCOMPARE(text.count(QStringLiteral("、")) + 1, makeTen->resultList->count());
    // Said once the focus is back in the digit box.
    QCOMPARE(QApplication::focusWidget(), makeTen->digitBox);
    QVERIFY(recorder.lastFocus(makeTen->digitBox) >= 0 && recorder.lastFocus(makeTen->digitBox) < recorder.lastSaid());
}

QTEST_MAIN(TestDrillAccess)
#include "tst_access.moc"
