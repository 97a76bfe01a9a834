// The quiz by keyboard and through the accessibility bus: every window's
// tree named and with press actions where a click acts, a round played by
// keys alone, Escape on the secondary windows, the forced colours under a
// dark desktop palette, and the greeting, questions, judgements and score
// heard as they appear.

#include "quizfixture.h"

#include "quiz/meadowpicturewindow.h"
#include "quiz/quizwindow.h"
#include "quiz/sunsetpicturewindow.h"

#include "common/accessibility.h"
#include "common/announcements.h"
#include "common/ink.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"
#include "common/ui/picturewindow.h"
#include "common/ui/placement.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

using namespace quiztest;
using quendrilo::MeadowPictureWindow;
using quendrilo::QuizWindow;
using quendrilo::SunsetPictureWindow;

// Each test builds its own main window on a fresh fixture folder, with message boxes recorded. The
// folder, the recorder and the window live only from init() to cleanup().
class TestQuizAccess : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void accessibilityTree_data();
    void accessibilityTree();
    void roundByKeys();
    void labelsByKeys();
    void escapeClosesSecondaryWindows_data();
    void escapeClosesSecondaryWindows();
    void forcedColoursUnderDarkPalette();
    void greetingHeardOnceActive();
    void heardAsItAppears_data();
    void heardAsItAppears();

private:
    void startWindow();
    // Tabs from the focused control until `control` has the focus.
    void tabTo(QWidget *control);

    std::optional<QuizFolder> m_folder;
    std::optional<MessageRecorder> m_messages;
    std::unique_ptr<QuizWindow> m_window;
};

// Empties the settings store before anything reads it, so saved values such as saved(4) start at
// 0. The recorder is set up before the folder and the window, so it catches any message box either
// of them raises.
void TestQuizAccess::init()
{
    clearStore();
    m_messages.emplace();
    m_folder.emplace();
}

void TestQuizAccess::cleanup()
{
    // The main window goes first, then every other top-level widget. That includes picture windows
    // made with new in accessibilityTree and escapeClosesSecondaryWindows, which nothing else here
    // deletes.
    m_window.reset();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
    // The temporary folder and the message sink go only after every window is gone.
    m_folder.reset();
    m_messages.reset();
    // Puts back the default palette that forcedColoursUnderDarkPalette replaced, so later tests
    // see the desktop colours again.
    QApplication::setPalette(QPalette());
    clearStore();
}

void TestQuizAccess::startWindow()
{
    // The window must load the folder through startUp() before it is shown, and it has to be
    // active before the keyboard tests can tab through it.
    m_window = std::make_unique<QuizWindow>(m_folder->path());
    QVERIFY(m_window->startUp());
    QVERIFY(a11y::showActive(m_window.get()));
}

void TestQuizAccess::tabTo(QWidget *control)
{
    QVERIFY(a11y::tabTo(control, m_window.get()));
}

void TestQuizAccess::accessibilityTree_data()
{
    // Each row names a string, and accessibilityTree picks which window to open and which controls
    // to check from it.
    QTest::addColumn<QString>("window");
    QTest::newRow("quiz window, true/false question") << "quiz";
    QTest::newRow("quiz window, choice question") << "quiz choices";
    QTest::newRow("explanation") << "explanation";
    QTest::newRow("version window") << "version";
    QTest::newRow("meadow picture") << "meadow";
    QTest::newRow("sunset picture") << "sunset";
}

void TestQuizAccess::accessibilityTree()
{
    QFETCH(QString, window);
    startWindow();
    QWidget *shown = m_window.get();
    QList<QWidget *> clickable;
    if (window.startsWith(QLatin1String("quiz"))) {
        // The start button moves on without judging. Twelve clicks reach a level-3 choice
        // question, the same count roundByKeys reaches by pressing Return.
        const int clicks = window.endsWith(QLatin1String("choices")) ? 12 : 1;
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(m_window->startButton, Qt::LeftButton);
        // Both quiz rows check the same nine controls, including the choice labels.
        clickable = {m_window->startButton, m_window->trueButton, m_window->falseButton,
                     m_window->beginnerLabel, m_window->intermediateLabel, m_window->advancedLabel,
                     m_window->choiceLabels[0], m_window->choiceLabels[1], m_window->choiceLabels[2]};
    } else if (window == QLatin1String("explanation")) {
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        shown = m_window->explanationWindow();
        clickable = {m_window->explanationWindow()->okButton};
    } else if (window == QLatin1String("version")) {
        QTest::mouseClick(m_window->beginnerLabel, Qt::LeftButton);
        shown = m_window->versionWindow();
        clickable = {m_window->versionWindow()->okButton};
    } else {
        // The cast gives both branches of the conditional the common PictureWindow base type.
        auto *picture = window == QLatin1String("meadow") ? static_cast<common::PictureWindow *>(new MeadowPictureWindow)
                                                          : new SunsetPictureWindow;
        common::showModeless(picture);
        shown = picture;
        clickable = {picture->picture};
    }
    // The main window is expected to have the Window role. Every secondary window is expected to
    // have the Dialog role.
    A11Y_VERIFY_WINDOW(shown, shown == m_window.get() ? QAccessible::Window : QAccessible::Dialog, clickable);
}

void TestQuizAccess::roundByKeys()
{
    startWindow();
    // Start with Return, answer Ｏ with Space.
    tabTo(m_window->startButton);
    QTest::keyClick(m_window->startButton, Qt::Key_Return);
    // The first question is 101: level base 100 plus the first record.
    QCOMPARE(m_window->questionNo(), 101);
    QCOMPARE(m_window->questionBox->toPlainText(), shownQuestion(101));
    tabTo(m_window->trueButton);
    QTest::keyClick(m_window->trueButton, Qt::Key_Space);
    // Question 101's key is 1 (Ｏ).
    QCOMPARE(m_window->score(), 1);
    QVERIFY(m_window->questionBox->toPlainText().contains(QStringLiteral("よくできました")));

    // On to the choice level by Return on the start button, which moves on
    // without judging; then the choice ２ by its label.
    for (int step = m_window->roundStep(); step <= 12; ++step) {
        m_window->startButton->setFocus();
        QTest::keyClick(m_window->startButton, Qt::Key_Return);
    }
    QCOMPARE(m_window->questionNo() / 100, 3);
    QVERIFY(m_window->choiceLabels[1]->isEnabled());
    tabTo(m_window->choiceLabels[1]);
    // Looks up the key digit in kKeys3 ("12312"). For example, question 302 reads index 1, which
    // is '2'.
    const int key = kKeys3.at(m_window->questionNo() - 301).digitValue();
    QTest::keyClick(m_window->choiceLabels[1], Qt::Key_Return);
    // The score is already 1 from question 101, so it rises to 2 only when choice ２ is the right
    // answer.
    QCOMPARE(m_window->score(), key == 2 ? 2 : 1);
    QVERIFY(!m_window->choiceLabels[1]->isEnabled()); // judged: the answer controls are off
}

void TestQuizAccess::labelsByKeys()
{
    startWindow();
    // 上級 switches the sound, as a click does.
    QCOMPARE(m_window->saved(4), 0);
    tabTo(m_window->advancedLabel);
    QTest::keyClick(m_window->advancedLabel, Qt::Key_Space);
    QCOMPARE(m_window->saved(4), 1);
    // The accessibility press action must do what Space did and switch the sound back. QTRY allows
    // time in case the action arrives later.
    QAccessible::queryAccessibleInterface(m_window->advancedLabel)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_window->saved(4), 0);
    // 初級 opens the version window.
    tabTo(m_window->beginnerLabel);
    QTest::keyClick(m_window->beginnerLabel, Qt::Key_Return);
    QVERIFY(m_window->versionWindow());
    QVERIFY(m_window->versionWindow()->isVisible());
}

void TestQuizAccess::escapeClosesSecondaryWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("explanation") << "explanation";
    QTest::newRow("version window") << "version";
    QTest::newRow("meadow picture") << "meadow";
    QTest::newRow("sunset picture") << "sunset";
}

void TestQuizAccess::escapeClosesSecondaryWindows()
{
    QFETCH(QString, window);
    startWindow();
    // QPointer turns null when the window is deleted, so QTRY_VERIFY(!shown) checks that Escape
    // destroys the window rather than just hiding it.
    QPointer<QWidget> shown;
    if (window == QLatin1String("explanation")) {
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        shown = m_window->explanationWindow();
    } else if (window == QLatin1String("version")) {
        QTest::mouseClick(m_window->beginnerLabel, Qt::LeftButton);
        shown = m_window->versionWindow();
    } else {
        shown = window == QLatin1String("meadow") ? static_cast<QWidget *>(new MeadowPictureWindow) : new SunsetPictureWindow;
        common::showModal(shown);
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // Escape goes to the focused control if there is one, otherwise to the window itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown.data(), Qt::Key_Escape);
    QTRY_VERIFY(!shown);
    QVERIFY(m_window->isVisible());
}

void TestQuizAccess::forcedColoursUnderDarkPalette()
{
    // A dark desktop: white text by default.
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    startWindow();
    // Clicking 初級 opens the version window, whose labels are checked along with the level labels.
    QTest::mouseClick(m_window->beginnerLabel, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(m_window->versionWindow()));

    // The level labels on #C0C0FF and the version window's labels on #00FFFF:
    // the letters are dark, nothing lighter than the ground.
    const QList<QPair<QWidget *, QRgb>> labels{{m_window->beginnerLabel, qRgb(0xC0, 0xC0, 0xFF)},
                                               {m_window->intermediateLabel, qRgb(0xC0, 0xC0, 0xFF)},
                                               {m_window->advancedLabel, qRgb(0xC0, 0xC0, 0xFF)},
                                               {m_window->versionWindow()->useCountCaption, qRgb(0x00, 0xFF, 0xFF)},
                                               {m_window->versionWindow()->mottoLabel, qRgb(0x00, 0xFF, 0xFF)}};
    for (const auto &[label, ground] : labels)
        QVERIFY2(ink::darkLetters(label->grab().toImage(), label->rect(), ground) > 10, qPrintable(label->objectName()));
}

void TestQuizAccess::greetingHeardOnceActive()
{
    // The recorder exists before the window is made, so it would catch any announcement made
    // during startUp().
    a11y::AnnouncementRecorder recorder;
    m_window = std::make_unique<QuizWindow>(m_folder->path());
    QVERIFY(m_window->startUp());
    // The first start greets.
    QVERIFY(m_window->round().greeting().has_value());
    // Waiting while the window is still hidden proves that nothing is said before it is shown and
    // active.
    QTest::qWait(50);
    QCOMPARE(recorder.said(), QStringList());
    QVERIFY(a11y::showActive(m_window.get()));
    QTRY_COMPARE(recorder.said(), QStringList{m_window->round().greeting()->simplified()});
    // A further wait confirms the greeting was said only once.
    QTest::qWait(50);
    QCOMPARE(recorder.said().size(), 1);
}

void TestQuizAccess::heardAsItAppears_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("said");
    // Question 101's key is Ｏ (1).
    QTest::newRow("開始: the first question") << "start" << QStringList{shownQuestion(101).simplified()};
    QTest::newRow("1, right: the judgement") << "1" << QStringList{QStringLiteral("よくできました!")};
    QTest::newRow("3, wrong: the judgement") << "3" << QStringList{QStringLiteral("ざんねんでした")};
    QTest::newRow("a second after the judgement: the next question")
        << "next" << QStringList{shownQuestion(102).simplified()};
    // Return never judges, so the score at the round's end is 0 ％.
    QTest::newRow("the round's end: the score") << "end" << QStringList{QStringLiteral("正解率 0 ％でした")};
}

void TestQuizAccess::heardAsItAppears()
{
    QFETCH(QString, step);
    QFETCH(QStringList, said);
    startWindow();
    tabTo(m_window->startButton);
    // The recorder is made only after tabTo and a short wait. It then holds only what the Return
    // press and the later steps produce.
    QTest::qWait(50);
    a11y::AnnouncementRecorder recorder;
    QTest::keyClick(m_window->startButton, Qt::Key_Return);
    if (step == QLatin1String("1") || step == QLatin1String("3") || step == QLatin1String("next")) {
        // First waits for the first question to be announced and clears it, so only the step under
        // test remains.
        QTRY_COMPARE(recorder.said().size(), 1);
        recorder.clear();
        // A digit key pressed while the start button has focus answers the question: 1 gives the
        // right answer to question 101, 3 a wrong one.
        QTest::keyClick(m_window->startButton, step == QLatin1String("3") ? Qt::Key_3 : Qt::Key_1);
        if (step == QLatin1String("next")) {
            // For the next row, the judgement is cleared too, leaving only question 102, which
            // appears a second later.
            QTRY_COMPARE(recorder.said().size(), 1);
            recorder.clear();
        }
    } else if (step == QLatin1String("end")) {
        // Return moves on without judging, to the round's end.
        for (int i = 0; i < 20 && !m_window->questionBox->toPlainText().contains(QStringLiteral("正解率")); ++i) {
            QTRY_COMPARE(recorder.said().size(), 1);
            recorder.clear();
            QTest::keyClick(m_window->startButton, Qt::Key_Return);
        }
    }
    // The expected text must appear, and the second comparison after the wait shows it was not
    // repeated.
    QTRY_COMPARE(recorder.said(), said);
    QTest::qWait(50);
    QCOMPARE(recorder.said(), said); // once
    // The keys stay where they were: the focus never moved.
    QCOMPARE(QApplication::focusWidget(), m_window->startButton);
    // Expects -1 from recorder.lastFocus for the question box, in line with the focus staying on
    // the start button.
    QCOMPARE(recorder.lastFocus(m_window->questionBox), -1);
}

// QTEST_MAIN creates a QApplication, which the widget windows and the palette changes need.
QTEST_MAIN(TestQuizAccess)
#include "tst_access.moc"
