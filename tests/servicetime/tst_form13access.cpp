// Form13 by keyboard and through the accessibility bus: its tree named in
// each stage, with press actions on the buttons, and a whole calculation by
// keys alone.

#include "servicetime/form13.h"

#include "common/accessibility.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QApplication>
#include <QTest>

#include <memory>

using hobrenzel::Form13;

class Form13AccessTest final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void accessibilityTree_data();
    void accessibilityTree();
    void calculationByKeys();

private:
    void tabTo(QWidget *control);
    std::unique_ptr<Form13> m_window;
};

void Form13AccessTest::init()
{
    m_window = std::make_unique<Form13>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void Form13AccessTest::cleanup()
{
    m_window.reset();
}

void Form13AccessTest::tabTo(QWidget *control)
{
    QVERIFY(a11y::tabTo(control, m_window.get()));
}

void Form13AccessTest::accessibilityTree_data()
{
    QTest::addColumn<int>("stage"); // 0 hours, 1 minutes, 2 result
    QTest::addColumn<QString>("boxName");
    QTest::newRow("hours") << 0 << "時間を入力してください";
    QTest::newRow("minutes") << 1 << "分を入力してください";
    QTest::newRow("result") << 2 << "";
}

void Form13AccessTest::accessibilityTree()
{
    QFETCH(int, stage);
    QFETCH(QString, boxName);
    if (stage >= 1)
        m_window->Cmd2->click();
    if (stage >= 2)
        m_window->Cmd3->click();
    A11Y_VERIFY_WINDOW(m_window.get(), QAccessible::Window,
                       (QList<QWidget *>{m_window->Cmd1, m_window->Cmd2, m_window->Cmd3, m_window->cmd4}));
    // The box is named after what to type into it, stage by stage.
    if (!boxName.isEmpty())
        QCOMPARE(QAccessible::queryAccessibleInterface(m_window->Text1)->text(QAccessible::Name), boxName);
}

void Form13AccessTest::calculationByKeys()
{
    // Hours 3 and 4, minutes 45 and 30: 8.15, then 終了, all by keys.
    QCOMPARE(QApplication::focusWidget(), m_window->Text1);
    for (const char *hours : {"3", "4"}) {
        QTest::keyClicks(m_window->Text1, QString::fromLatin1(hours));
        tabTo(m_window->Cmd1);
        QTest::keyClick(m_window->Cmd1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_window->Text1);
    }
    tabTo(m_window->Cmd2);
    QTest::keyClick(m_window->Cmd2, Qt::Key_Space); // 分: to the minutes
    for (const char *minutes : {"45", "30"}) {
        QTest::keyClicks(m_window->Text1, QString::fromLatin1(minutes));
        tabTo(m_window->Cmd2);
        QTest::keyClick(m_window->Cmd2, Qt::Key_Return); // 入力
    }
    tabTo(m_window->Cmd3);
    QTest::keyClick(m_window->Cmd3, Qt::Key_Return);
    QCOMPARE(m_window->Label4->text(), QStringLiteral("8.15"));
    tabTo(m_window->cmd4);
    QTest::keyClick(m_window->cmd4, Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(Form13AccessTest)
#include "tst_form13access.moc"
