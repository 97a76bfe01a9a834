// The drill program by keyboard and through the accessibility bus: each
// window's tree named and with press actions where a click acts, a drill
// played by keys alone, the settings by keys, Escape on the secondary
// windows, and the forced colours under a dark desktop palette.

#include "drill/form10.h"
#include "drill/form11.h"
#include "drill/form12.h"

#include "common/accessibility.h"
#include "common/ink.h"
#include "common/settingsstore.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/messages.h"
#include "common/ui/placement.h"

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

private:
    Form11 &openDrill();
    void tabTo(QWidget *control);

    std::unique_ptr<Form11> m_form;
};

void TestDrillAccess::init()
{
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QFile::remove(common::SettingsStore().filePath());
    common::setMessageBoxSink([](const common::MessageRecord &) {});
}

void TestDrillAccess::cleanup()
{
    m_form.reset();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
    QApplication::setPalette(QPalette());
    common::setMessageBoxSink({});
    QFile::remove(common::SettingsStore().filePath());
}

Form11 &TestDrillAccess::openDrill()
{
    m_form = std::make_unique<Form11>();
    // Operands 3 and 4, every time.
    m_form->setRandomSource([n = 0]() mutable { return (n++ % 2 ? 3.5f : 2.5f) / 10.0f; });
    common::showModeless(m_form.get());
    [this] { QTRY_COMPARE(QApplication::activeWindow(), m_form.get()); }();
    return *m_form;
}

void TestDrillAccess::tabTo(QWidget *control)
{
    QVERIFY(a11y::tabTo(control, QApplication::activeWindow()));
}

void TestDrillAccess::accessibilityTree_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("drill window") << "Form11";
    QTest::newRow("drill window, answered") << "Form11 answered";
    QTest::newRow("settings window") << "Form10";
    QTest::newRow("make-10 window") << "Form12";
}

void TestDrillAccess::accessibilityTree()
{
    QFETCH(QString, window);
    Form11 &form = openDrill();
    QWidget *shown = &form;
    QList<QWidget *> clickable{form.Command1, form.Command2, form.Command3, form.Command4,
                               form.Command5, form.Command6, form.Command7};
    if (window == QLatin1String("Form11 answered")) {
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QTest::mouseClick(form.Command7, Qt::LeftButton);
        clickable = {form.Command1, form.Command5, form.Command8};
    } else if (window == QLatin1String("Form10")) {
        QTest::mouseDClick(form.Text1, Qt::LeftButton);
        shown = form.settingsWindow();
        clickable = {form.settingsWindow()->Command1};
    } else if (window == QLatin1String("Form12")) {
        QTest::mouseClick(form.Command6, Qt::LeftButton);
        shown = form.makeTenWindow();
        clickable = {form.makeTenWindow()->Command1};
    }
    A11Y_VERIFY_WINDOW(shown, shown == &form ? QAccessible::Window : QAccessible::Dialog, clickable);
}

void TestDrillAccess::drillByKeys()
{
    Form11 &form = openDrill();
    // "＋" by Space; the answer box has the focus; Return on "入力" judges.
    tabTo(form.Command1);
    QTest::keyClick(form.Command1, Qt::Key_Space);
    QCOMPARE(form.Text1->text(), QStringLiteral("(1)..3+4="));
    QCOMPARE(QApplication::focusWidget(), form.Text2);
    QTest::keyClicks(form.Text2, QStringLiteral("7"));
    tabTo(form.Command7);
    QTest::keyClick(form.Command7, Qt::Key_Return);
    QCOMPARE(form.Text1->text(), QStringLiteral("よくできました！"));
    QCOMPARE(form.rightCount(), 1);
    // "次へ" now covers "入力"; Tab reaches it, Return brings the next problem.
    tabTo(form.Command8);
    QTest::keyClick(form.Command8, Qt::Key_Return);
    QCOMPARE(form.Text1->text(), QStringLiteral("(2)..3+4="));
    // "終わり" by the press action ends the drill with the score.
    QAccessible::queryAccessibleInterface(form.Command5)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form.Text1->text(), QStringLiteral("正解率＝100％でした"));
}

void TestDrillAccess::settingsByKeys()
{
    Form11 &form = openDrill();
    // The context-menu key on an operation button opens the settings menu,
    // as a right press does.
    tabTo(form.Command2);
    QTest::keyClick(form.Command2, Qt::Key_Menu);
    QTRY_VERIFY(form.sset->isVisible());
    form.sset->hide();

    // Return on the problem box opens the settings window, as a double-click.
    tabTo(form.Text1);
    QTest::keyClick(form.Text1, Qt::Key_Return);
    QPointer<Form10> settings = form.settingsWindow();
    QVERIFY(settings);
    QTRY_COMPARE(QApplication::activeWindow(), settings.data());
    QCOMPARE(QApplication::activeModalWidget(), settings.data());
    // The arrow keys choose within a group; Escape closes the window as its
    // close box does, saving the choice.
    QRadioButton *first = settings->Option2[0];
    QVERIFY(first->isChecked());
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    QVERIFY(settings->Option2[1]->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!settings);
    QCOMPARE(common::SettingsStore().read(QStringLiteral("kiroku3"), QStringLiteral("2"), QString()),
             QStringLiteral("20"));
}

void TestDrillAccess::escapeClosesSecondaryWindows()
{
    Form11 &form = openDrill();
    tabTo(form.Command6);
    QTest::keyClick(form.Command6, Qt::Key_Return);
    QPointer<Form12> makeTen = form.makeTenWindow();
    QVERIFY(makeTen);
    QTRY_COMPARE(QApplication::activeWindow(), makeTen.data());
    // By keys alone: four digits, Tab to "検索", Return.
    QCOMPARE(QApplication::focusWidget(), makeTen->Text1);
    QTest::keyClicks(makeTen->Text1, QStringLiteral("1234"));
    tabTo(makeTen->Command1);
    QTest::keyClick(makeTen->Command1, Qt::Key_Return);
    QCOMPARE(makeTen->List2->count(), 80);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!makeTen);
    QVERIFY(form.isVisible());
}

void TestDrillAccess::forcedColoursUnderDarkPalette()
{
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    QApplication::setPalette(dark);
    Form11 &form = openDrill();
    QTest::mouseDClick(form.Text1, Qt::LeftButton);
    Form10 *settings = form.settingsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(settings));

    // The options and the frame captions on #80FFFF are dark: every pixel of
    // their text that is not the ground is darker than it.
    const QRgb ground = qRgb(0x80, 0xFF, 0xFF);
    const auto darkText = [&](QWidget *control, const QRect &area) {
        return ink::darkLetters(control->grab().toImage(), area, ground) > 10;
    };
    for (QRadioButton *option : {settings->Option1[0], settings->Option2[4], settings->Option3[5]}) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        const QRect text = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
        QVERIFY2(darkText(option, text & option->rect()), qPrintable(option->text()));
    }
    const QFontMetrics metrics(settings->Frame1->font());
    const QRect caption(8, 0, metrics.horizontalAdvance(settings->Frame1->title()), metrics.height());
    QVERIFY(darkText(settings->Frame1, caption));

    // The answer box on #A0FB82 has dark text as well.
    form.Text2->setText(QStringLiteral("８８８"));
    const QImage box = form.Text2->grab().toImage();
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

QTEST_MAIN(TestDrillAccess)
#include "tst_drillaccess.moc"
