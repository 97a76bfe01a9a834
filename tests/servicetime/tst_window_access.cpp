// The calculator's window by keyboard and through the accessibility bus: its
// tree named in each stage, with press actions on the buttons, a whole
// calculation by keys alone, and the prompts and the total heard as they
// appear.

#include "servicetime/calculatorwindow.h"

#include "common/accessibility.h"
#include "common/announcements.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QApplication>
#include <QTest>

#include <memory>

using hobrenzel::CalculatorWindow;

// Each test function, and each data row, gets a fresh window. QtTest calls init before it and
// cleanup after it, so no stage, typed text or focus carries over from one row to the next.
class CalculatorWindowAccessTest final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void accessibilityTree_data();
    void accessibilityTree();
    void calculationByKeys();
    void heardAsItAppears_data();
    void heardAsItAppears();

private:
    void tabTo(QWidget *control);
    // Owned here so that cleanup can destroy the window between rows. The tests reach its buttons,
    // box and label through its public members.
    std::unique_ptr<CalculatorWindow> m_window;
};

void CalculatorWindowAccessTest::init()
{
    m_window = std::make_unique<CalculatorWindow>();
    // If this check fails, init fails, and QtTest then skips the test function for this row.
    QVERIFY(a11y::showActive(m_window.get()));
}

void CalculatorWindowAccessTest::cleanup()
{
    // Destroying the window here removes it from the top-level widgets before the next row builds
    // its own.
    m_window.reset();
}

void CalculatorWindowAccessTest::tabTo(QWidget *control)
{
    // QVERIFY returns only from this helper. The failure is recorded for the test, and the caller
    // goes on to its next step.
    QVERIFY(a11y::tabTo(control, m_window.get()));
}

void CalculatorWindowAccessTest::accessibilityTree_data()
{
    QTest::addColumn<int>("stage"); // 0 hours, 1 minutes, 2 result
    QTest::addColumn<QString>("boxName");
    QTest::newRow("hours") << 0 << "時間を入力してください";
    QTest::newRow("minutes") << 1 << "分を入力してください";
    // An empty name skips the check on the box's name, so in the result stage only the window and
    // its four buttons are checked.
    QTest::newRow("result") << 2 << "";
}

void CalculatorWindowAccessTest::accessibilityTree()
{
    QFETCH(int, stage);
    QFETCH(QString, boxName);
    // The stages build on each other. Stage 2 clicks 分 and then 計算, so each row reaches its stage
    // the way a user would from the start.
    if (stage >= 1)
        m_window->minutesButton->click();
    if (stage >= 2)
        m_window->calculateButton->click();
    // Every stage is checked against the same window role and the same four buttons.
    A11Y_VERIFY_WINDOW(m_window.get(), QAccessible::Window,
                       (QList<QWidget *>{m_window->hoursButton, m_window->minutesButton,
                                         m_window->calculateButton, m_window->quitButton}));
    // The box is named after what to type into it, stage by stage.
    if (!boxName.isEmpty())
        QCOMPARE(QAccessible::queryAccessibleInterface(m_window->amountBox)->text(QAccessible::Name), boxName);
}

void CalculatorWindowAccessTest::calculationByKeys()
{
    // Hours 3 and 4, minutes 45 and 30: 8.15, then 終了, all by keys.
    QCOMPARE(QApplication::focusWidget(), m_window->amountBox);
    // After each hours value is entered with Return, the window puts the focus back in the box,
    // and the check inside the loop requires this.
    for (const char *hours : {"3", "4"}) {
        QTest::keyClicks(m_window->amountBox, QString::fromLatin1(hours));
        tabTo(m_window->hoursButton);
        QTest::keyClick(m_window->hoursButton, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_window->amountBox);
    }
    tabTo(m_window->minutesButton);
    // Space presses the button just as Return does. This first press only switches the box to
    // minutes, and no value has been typed for it yet.
    QTest::keyClick(m_window->minutesButton, Qt::Key_Space); // 分: to the minutes
    // Once the box is in the minutes stage, the same minutes button enters each value, so one
    // button both switches stages and enters values.
    for (const char *minutes : {"45", "30"}) {
        QTest::keyClicks(m_window->amountBox, QString::fromLatin1(minutes));
        tabTo(m_window->minutesButton);
        QTest::keyClick(m_window->minutesButton, Qt::Key_Return); // 入力
    }
    tabTo(m_window->calculateButton);
    QTest::keyClick(m_window->calculateButton, Qt::Key_Return);
    // 3 + 4 is 7 hours, and 45 + 30 is 75 minutes, which is 1 hour 15. The total is 8 hours 15,
    // shown as 8.15.
    QCOMPARE(m_window->figureLabel->text(), QStringLiteral("8.15"));
    tabTo(m_window->quitButton);
    // The check is only that the window is no longer visible after 終了.
    QTest::keyClick(m_window->quitButton, Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
}

void CalculatorWindowAccessTest::heardAsItAppears_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("focusInBox"); // where the focus is afterwards
    // The box's name is the prompt: coming to the box, the focus says it.
    QTest::newRow("分 by keys: the prompt with the focus") << "分 by keys" << QStringList{} << true;
    // The focus is already in the box, so no focus change carries the prompt, and the prompt must
    // be announced instead.
    QTest::newRow("分 with the focus kept in the box: the prompt said")
        << "分 in the box" << QStringList{QStringLiteral("分を入力してください")} << true;
    // Pressing 入力 again keeps the minutes stage, so the prompt does not change and nothing is
    // expected to be announced.
    QTest::newRow("入力 of minutes: the same prompt, nothing said") << "入力 of minutes" << QStringList{} << true;
    // 2 hours plus 90 minutes is 3 hours 30, which is announced as 3.30. Afterwards the focus is
    // no longer in the box.
    QTest::newRow("計算: the total") << "計算" << QStringList{QStringLiteral("あなたの奉仕時間は 合計 3.30 でした")}
                                   << false;
}

void CalculatorWindowAccessTest::heardAsItAppears()
{
    QFETCH(QString, step);
    QFETCH(QStringList, said);
    QFETCH(bool, focusInBox);
    // 2 hours entered; then to the minutes, 90 entered, where the step
    // needs them.
    QTest::keyClicks(m_window->amountBox, QStringLiteral("2"));
    tabTo(m_window->hoursButton);
    QTest::keyClick(m_window->hoursButton, Qt::Key_Return);
    // Only the 入力 and 計算 rows need to be in the minutes stage with 90 typed in. The two 分 rows
    // stop after the hours have been entered.
    if (step != QStringLiteral("分 by keys") && step != QStringLiteral("分 in the box")) {
        m_window->minutesButton->click();
        QTest::keyClicks(m_window->amountBox, QStringLiteral("90"));
    }
    // For 計算, this second click enters the 90 before the calculation. For 入力, the same click is
    // the step under test, so it is made only after recording starts.
    if (step == QStringLiteral("計算"))
        m_window->minutesButton->click();
    // Lets the events from the setup run before the recorder is created.
    QTest::qWait(20);

    a11y::AnnouncementRecorder recorder;
    if (step == QStringLiteral("分 by keys")) {
        tabTo(m_window->minutesButton);
        // Tabbing moves the focus and can be heard, so the recorder is cleared after tabTo, and
        // only what the key press causes is compared.
        recorder.clear();
        QTest::keyClick(m_window->minutesButton, Qt::Key_Return);
    } else if (step == QStringLiteral("分 in the box")) {
        QCOMPARE(QApplication::focusWidget(), m_window->amountBox);
        // click() presses the button without taking the focus, so the focus stays in the box as
        // this row requires.
        m_window->minutesButton->click();
    } else if (step == QStringLiteral("入力 of minutes")) {
        m_window->minutesButton->click();
    } else {
        tabTo(m_window->calculateButton);
        recorder.clear();
        QTest::keyClick(m_window->calculateButton, Qt::Key_Return);
    }
    // Gives the announcements and focus changes caused by the press time to arrive before the
    // comparison.
    QTest::qWait(50);
    QCOMPARE(recorder.said(), said);
    QCOMPARE(QApplication::focusWidget() == m_window->amountBox, focusInBox);
    // For this row the prompt is heard through the focus, so the box must have received the focus
    // while recording.
    if (step == QStringLiteral("分 by keys"))
        QVERIFY(recorder.lastFocus(m_window->amountBox) >= 0);
}

// QTEST_MAIN creates the application and runs the private slots, using each _data slot to supply
// the rows of its test.
QTEST_MAIN(CalculatorWindowAccessTest)
#include "tst_window_access.moc"
