// The quiz by keyboard and through the accessibility bus: every window's
// tree named and with press actions where a click acts, a round played by
// keys alone, Escape on the secondary windows, and the forced colours
// under a dark desktop palette.

#include "quizfixture.h"

#include "quiz/form7.h"
#include "quiz/pictureform.h"

#include "common/accessibility.h"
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
using quendrilo::Form14;
using quendrilo::Form15;
using quendrilo::Form7;
using quendrilo::Form8;
using quendrilo::Form9;

// Each test starts from a cleared settings store, a fresh quiz folder and a fresh message recorder
// made in init, and opens its own quiz window through startForm; cleanup tears all of these down
// so that no window, palette or stored value carries over into the next test.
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

private:
    void startForm();
    // Tabs from the focused control until `control` has the focus.
    void tabTo(QWidget *control);

    // Held in std::optional so that init can build a new folder for every test with emplace, and
    // cleanup can drop it with reset before the store is cleared again.
    std::optional<QuizFolder> m_folder;
    std::optional<MessageRecorder> m_messages;
    std::unique_ptr<Form7> m_form;
};

void TestQuizAccess::init()
{
    clearStore();
    m_messages.emplace();
    m_folder.emplace();
}

void TestQuizAccess::cleanup()
{
    // Resetting the owned form first takes it off the top-level list, so the loop below cannot
    // delete it a second time.
    m_form.reset();
    // The list is copied before the loop, so deleting windows does not disturb the iteration; the
    // loop removes whatever is still open, such as picture windows that tests create with new and
    // never own.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
    m_folder.reset();
    m_messages.reset();
    // Restores the default palette after forcedColoursUnderDarkPalette replaces it, so later tests
    // see the usual colours.
    QApplication::setPalette(QPalette());
    clearStore();
}

void TestQuizAccess::startForm()
{
    m_form = std::make_unique<Form7>(m_folder->path());
    // The test stops here if the form could not load from the test folder.
    QVERIFY(m_form->Form_Load());
    common::showModeless(m_form.get());
    // Waiting for activation matters because the key tests send keys to the focused control, and
    // only the active window has one.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestQuizAccess::tabTo(QWidget *control)
{
    QVERIFY(a11y::tabTo(control, m_form.get()));
}

void TestQuizAccess::accessibilityTree_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("quiz window, true/false question") << "Form7";
    QTest::newRow("quiz window, choice question") << "Form7 choices";
    QTest::newRow("explanation") << "Form8";
    QTest::newRow("version window") << "Form9";
    QTest::newRow("picture 1") << "Form14";
    QTest::newRow("picture 2") << "Form15";
}

void TestQuizAccess::accessibilityTree()
{
    QFETCH(QString, window);
    startForm();
    QWidget *shown = m_form.get();
    QList<QWidget *> clickable;
    if (window.startsWith(QLatin1String("Form7"))) {
        // Each click on the start button moves on by one question, so twelve clicks reach the
        // choice level and a single click shows the first true/false question.
        const int clicks = window.endsWith(QLatin1String("choices")) ? 12 : 1;
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(m_form->Command1, Qt::LeftButton);
        clickable = {m_form->Command1, m_form->Command2, m_form->Command3, m_form->Label1, m_form->Label2,
                     m_form->Label3, m_form->Labels[0], m_form->Labels[1], m_form->Labels[2]};
    } else if (window == QLatin1String("Form8")) {
        // F1 on the quiz window opens the explanation window, which the form then holds as
        // form8().
        QTest::keyClick(m_form.get(), Qt::Key_F1);
        shown = m_form->form8();
        clickable = {m_form->form8()->okButton};
    } else if (window == QLatin1String("Form9")) {
        QTest::mouseClick(m_form->Label1, Qt::LeftButton);
        shown = m_form->form9();
        clickable = {m_form->form9()->Command1};
    } else {
        // The form does not open picture windows here, so they are built directly; the cast gives
        // both branches the common type PictureWindow, and cleanup deletes them.
        auto *picture = window == QLatin1String("Form14") ? static_cast<common::PictureWindow *>(new Form14)
                                                           : new Form15;
        common::showModeless(picture);
        shown = picture;
        clickable = {picture->picture};
    }
    // The quiz window must report the Window role and every secondary window the Dialog role;
    // clickable lists the widgets that must offer a press action.
    A11Y_VERIFY_WINDOW(shown, shown == m_form.get() ? QAccessible::Window : QAccessible::Dialog, clickable);
}

void TestQuizAccess::roundByKeys()
{
    startForm();
    // Start with Return, answer Ｏ with Space.
    tabTo(m_form->Command1);
    // Return on the start button starts a first run at question 101, the first 初級 question.
    QTest::keyClick(m_form->Command1, Qt::Key_Return);
    QCOMPARE(m_form->questionNo(), 101);
    QCOMPARE(m_form->Text1->toPlainText(), shownQuestion(101));
    tabTo(m_form->Command2);
    QTest::keyClick(m_form->Command2, Qt::Key_Space);
    // Question 101's key is 1 (Ｏ).
    QCOMPARE(m_form->score(), 1);
    QVERIFY(m_form->Text1->toPlainText().contains(QStringLiteral("よくできました")));

    // On to the choice level by Return on the start button, which moves on
    // without judging; then the choice ２ by its label.
    for (int step = m_form->roundStep(); step <= 12; ++step) {
        m_form->Command1->setFocus();
        QTest::keyClick(m_form->Command1, Qt::Key_Return);
    }
    QCOMPARE(m_form->questionNo() / 100, 3);
    QVERIFY(m_form->Labels[1]->isEnabled());
    tabTo(m_form->Labels[1]);
    // kKeys3 holds the fixture's 上級 key line, counted from question 301; choosing ２ earns a second
    // point only when ２ is that question's key.
    const int key = kKeys3.at(m_form->questionNo() - 301).digitValue();
    QTest::keyClick(m_form->Labels[1], Qt::Key_Return);
    QCOMPARE(m_form->score(), key == 2 ? 2 : 1);
    QVERIFY(!m_form->Labels[1]->isEnabled()); // judged: the answer controls are off
}

void TestQuizAccess::labelsByKeys()
{
    startForm();
    // 上級 switches the sound, as a click does.
    QCOMPARE(m_form->saved(4), 0);
    tabTo(m_form->Label3);
    QTest::keyClick(m_form->Label3, Qt::Key_Space);
    QCOMPARE(m_form->saved(4), 1);
    // The accessibility press action must act just as the key did, switching the sound back off.
    QAccessible::queryAccessibleInterface(m_form->Label3)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_form->saved(4), 0);
    // 初級 opens the version window.
    tabTo(m_form->Label1);
    QTest::keyClick(m_form->Label1, Qt::Key_Return);
    QVERIFY(m_form->form9());
    QVERIFY(m_form->form9()->isVisible());
}

void TestQuizAccess::escapeClosesSecondaryWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("explanation") << "Form8";
    QTest::newRow("version window") << "Form9";
    QTest::newRow("picture 1") << "Form14";
    QTest::newRow("picture 2") << "Form15";
}

void TestQuizAccess::escapeClosesSecondaryWindows()
{
    QFETCH(QString, window);
    startForm();
    QPointer<QWidget> shown;
    if (window == QLatin1String("Form8")) {
        QTest::keyClick(m_form.get(), Qt::Key_F1);
        shown = m_form->form8();
    } else if (window == QLatin1String("Form9")) {
        QTest::mouseClick(m_form->Label1, Qt::LeftButton);
        shown = m_form->form9();
    } else {
        // Picture windows are shown modally here, so Escape must also close a window running its
        // own modal loop.
        shown = window == QLatin1String("Form14") ? static_cast<QWidget *>(new Form14) : new Form15;
        common::showModal(shown);
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // The key goes to the focused widget when there is one, so Escape passes through the window's
    // usual key handling; the window itself is the fallback.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown.data(), Qt::Key_Escape);
    // The QPointer becomes null only once the window is deleted, so this waits until Escape has
    // destroyed the window, not merely hidden it.
    QTRY_VERIFY(!shown);
    // Closing a secondary window must leave the quiz window open.
    QVERIFY(m_form->isVisible());
}

void TestQuizAccess::forcedColoursUnderDarkPalette()
{
    // A dark desktop: white text by default.
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    // Set before startForm so the windows are built under the dark palette with white text.
    QApplication::setPalette(dark);
    startForm();
    QTest::mouseClick(m_form->Label1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(m_form->form9()));

    // The level labels on #C0C0FF and the version window's labels on #00FFFF:
    // the letters are dark, nothing lighter than the ground.
    const QList<QPair<QWidget *, QRgb>> labels{{m_form->Label1, qRgb(0xC0, 0xC0, 0xFF)},
                                               {m_form->Label2, qRgb(0xC0, 0xC0, 0xFF)},
                                               {m_form->Label3, qRgb(0xC0, 0xC0, 0xFF)},
                                               {m_form->form9()->Label6, qRgb(0x00, 0xFF, 0xFF)},
                                               {m_form->form9()->Label4, qRgb(0x00, 0xFF, 0xFF)}};
    for (const auto &[label, ground] : labels)
        QVERIFY2(ink::darkLetters(label->grab().toImage(), label->rect(), ground) > 10, qPrintable(label->objectName()));
}

QTEST_MAIN(TestQuizAccess)
#include "tst_quizaccess.moc"
