// Form13 driven as a user drives it: amounts typed into the box, the
// buttons clicked, the figure read from the result label.

#include "servicetime/form13.h"

#include "common/ink.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

using hobrenzel::Form13;

// Each test gets a new Form13, shown in init and destroyed in cleanup, and reaches its controls
// through the window's public members.
class Form13Test final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void workedExamples_data();
    void workedExamples();
    void longFiguresShowWhole_data();
    void longFiguresShowWhole();
    void startsInHoursStage();
    void enablingRules_data();
    void enablingRules();
    void disabledButtonsIgnoreClicks();
    void hoursEntry();
    void switchToMinutes();
    void emptyMinutesEntryChangesNothing();
    void resultStage_data();
    void resultStage();
    void quitClosesWindow();
    void activationFocusesBox();
    void colours_data();
    void colours();
    void promptTextIsBlue();
    void disabledCaptionsAreGrey();

private:
    void type(const QString &text);
    static void click(QWidget *button);
    QRgb pixelAt(QWidget *control, QPoint offset) const;

    // Owns the window under test; reset in cleanup so every test starts in the hours stage.
    std::unique_ptr<Form13> m_window;
};

void Form13Test::initTestCase()
{
    // One fixed style on every platform, so the grabbed pixels and captions the tests check depend
    // less on the desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A steady text cursor, so two grabs of an unchanged window are equal.
    QApplication::setCursorFlashTime(0);
}

void Form13Test::init()
{
    m_window = std::make_unique<Form13>();
    m_window->show();
    // Clicks, focus checks and grabs need a window that has been drawn on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void Form13Test::cleanup()
{
    m_window.reset();
}

void Form13Test::type(const QString &text)
{
    // Characters that no key of a plain keyboard makes (full-width digits)
    // arrive as key events carrying only their text.
    for (const QChar c : text) {
        // Plain ASCII goes through keyClick; any other character is sent with Qt::Key_unknown and
        // only its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(m_window->Text1, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, m_window->Text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Checks that every character arrived, so a test never runs on a box that differs from what it
    // meant to type.
    QCOMPARE(m_window->Text1->text(), text);
}

void Form13Test::click(QWidget *button)
{
    // A click on a disabled button does nothing, which disabledButtonsIgnoreClicks relies on.
    QTest::mouseClick(button, Qt::LeftButton);
}

QRgb Form13Test::pixelAt(QWidget *control, QPoint offset) const
{
    // The whole window is grabbed so the pixel shows the control as drawn over its surroundings.
    const QImage image = m_window->grab().toImage();
    // The offset is taken inside the control and mapped into window coordinates.
    const QPoint at = control->mapTo(m_window.get(), offset);
    // The grabbed image counts device pixels, so at a ratio of 2 the window point (10, 20) is read
    // at (20, 40).
    const qreal ratio = image.devicePixelRatio();
    // Masking with 0xFFFFFF drops the alpha, so the result compares directly with the RGB values
    // of colours_data.
    return image.pixel(int(at.x() * ratio), int(at.y() * ratio)) & 0xFFFFFF;
}

void Form13Test::workedExamples_data()
{
    QTest::addColumn<QStringList>("hours");
    QTest::addColumn<bool>("toMinutes");
    QTest::addColumn<QStringList>("minutes");
    QTest::addColumn<QString>("figure");

    // Amounts are entered with 入力, the switch and the minutes with 分, and the figure read after
    // 計算.
    QTest::newRow("3+4 hours, 45+30 minutes") << QStringList{"3", "4"} << true << QStringList{"45", "30"} << "8.15";
    QTest::newRow("12 hours 30 minutes") << QStringList{"12"} << true << QStringList{"30"} << "12.30";
    QTest::newRow("12 hours 5 minutes") << QStringList{"12"} << true << QStringList{"5"} << "12.05";
    QTest::newRow("1 hour 70 minutes") << QStringList{"1"} << true << QStringList{"70"} << "2.10";
    QTest::newRow("minutes only") << QStringList{} << true << QStringList{"45"} << ".45";
    QTest::newRow("calculate at once") << QStringList{} << false << QStringList{} << ".00";
    QTest::newRow("switch then calculate") << QStringList{} << true << QStringList{} << ".00";
    QTest::newRow("1.5 hours 30 minutes") << QStringList{"1.5"} << true << QStringList{"30"} << "1.80";
    // 125 minutes carry two hours, leaving 5: "2.05".
    QTest::newRow("0 hours 125 minutes") << QStringList{"0"} << true << QStringList{"125"} << "2.05";
    QTest::newRow("whole hours") << QStringList{"3"} << true << QStringList{"0"} << "3.00";
    QTest::newRow("hours only") << QStringList{"3", "4"} << false << QStringList{} << "7.00";
    QTest::newRow("five amounts") << QStringList{"1", "1", "1", "1", "1"} << false << QStringList{} << "5.00";
    QTest::newRow("12abc") << QStringList{"12abc"} << false << QStringList{} << "12.00";
    QTest::newRow("abc") << QStringList{"abc"} << true << QStringList{"30"} << ".30";
    // Blanks inside an amount are dropped here: " 1 2 " counts 12 and "3 0" counts 30.
    QTest::newRow("blanks in amount") << QStringList{" 1 2 "} << true << QStringList{"3 0"} << "12.30";
    // The full-width amounts count 0 in both stages, so only the 15 minutes remain.
    QTest::newRow("full-width digits") << QStringList{"１２"} << true << QStringList{"３０", "15"} << ".15";
    QTest::newRow("negative hours") << QStringList{"-2"} << false << QStringList{} << "-2.00";
    // Minutes under an hour are not carried: 3 hours and -30 minutes read as 3 - .30 = "2.70".
    QTest::newRow("negative minutes") << QStringList{"3"} << true << QStringList{"-30"} << "2.70";
    QTest::newRow("minus 90 minutes") << QStringList{"5"} << true << QStringList{"-90"} << "3.70";
    // 3000000000 minutes are 50000000 hours exactly, so only the 30 minutes typed after are left
    // over.
    QTest::newRow("minutes beyond 32 bits") << QStringList{} << true << QStringList{"3000000000", "30"} << "50000000.30";
    // Amounts beyond any number end in a sign, not in a crash.
    QTest::newRow("hours overflow") << QStringList{"1e400"} << true << QStringList{"30"} << "∞";
    // An overflowing minutes amount is shown as the full-width question mark, not as a number.
    QTest::newRow("minutes overflow") << QStringList{"1"} << true << QStringList{"-1e999"} << "？";
    // 118.5 minutes are 1 hour and 58.5 minutes, and the figure rounds up to "1.59".
    QTest::newRow("118.5 minutes") << QStringList{} << true << QStringList{"118.5"} << "1.59";
    // Here 59.5 minutes round up into the next hour, giving "2.00" and not "1.60".
    QTest::newRow("119.5 minutes") << QStringList{} << true << QStringList{"119.5"} << "2.00";
}

void Form13Test::workedExamples()
{
    QFETCH(QStringList, hours);
    QFETCH(bool, toMinutes);
    QFETCH(QStringList, minutes);
    QFETCH(QString, figure);

    // Each hours amount is typed and entered with 入力 (Cmd1).
    for (const QString &amount : hours) {
        type(amount);
        click(m_window->Cmd1);
    }
    // In the hours stage Cmd2 switches to minutes; after that each Cmd2 enters the typed minutes.
    if (toMinutes)
        click(m_window->Cmd2);
    for (const QString &amount : minutes) {
        type(amount);
        click(m_window->Cmd2);
    }
    click(m_window->Cmd3);

    // Label4 is shown only in the result stage.
    QVERIFY(m_window->Label4->isVisible());
    QCOMPARE(m_window->Label4->text(), figure);
}

void Form13Test::longFiguresShowWhole_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("figure");
    QTest::newRow("8.15") << "8" << "15" << "8.15";
    QTest::newRow("12.05") << "12" << "5" << "12.05";
    QTest::newRow("123.45") << "123" << "45" << "123.45";
    QTest::newRow("9999.59") << "9999" << "59" << "9999.59";
    QTest::newRow("99999.59") << "99999" << "59" << "99999.59";
    QTest::newRow("negative") << "-9999" << "-59" << "-9999.59";
    QTest::newRow("infinity") << "1e400" << "0" << "∞";
    QTest::newRow("minus infinity") << "-1e400" << "0" << "-∞";
}

void Form13Test::longFiguresShowWhole()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, figure);
    type(hours);
    click(m_window->Cmd1);
    click(m_window->Cmd2);
    type(minutes);
    click(m_window->Cmd2);
    click(m_window->Cmd3);
    QCOMPARE(m_window->Label4->text(), figure);

    // Inside the border: clear of ink at the edge, and every character a
    // run of ink of its own, so the whole figure is there to read.
    const QImage image = m_window->Label4->grab().toImage();
    // The label's frame is excluded, and 0xFFFFC0 is its background, so anything else inside
    // counts as ink.
    const QRect inside = m_window->Label4->contentsRect();
    const QRgb box = 0xFFFFC0;
    QVERIFY(!ink::bounds(image, inside, box).isNull());
    QVERIFY(!ink::touchesEdge(image, inside, box));
    // One run of ink per character: four for "8.15", two for "-∞".
    QCOMPARE(ink::columnRuns(image, inside, box), int(figure.size()));
    // A figure that fits keeps the window's size.
    QVERIFY(m_window->Label4->font().pixelSize() <= 30);
    if (figure.size() <= 4)
        QCOMPARE(m_window->Label4->font().pixelSize(), 30);
}

void Form13Test::startsInHoursStage()
{
    Form13 &w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Hobrenzel"));
    QCOMPARE(w.Label1->text(), QStringLiteral("時間を入力してください"));
    QCOMPARE(w.Label2->text(), QStringLiteral("時間"));
    QVERIFY(w.Label3->text().isEmpty());
    QVERIFY(w.Text1->text().isEmpty());
    QCOMPARE(w.Cmd1->text(), QStringLiteral("入力"));
    QCOMPARE(w.Cmd2->text(), QStringLiteral("分"));
    QCOMPARE(w.Cmd3->text(), QStringLiteral("計算"));
    for (QWidget *shown : {static_cast<QWidget *>(w.Text1), static_cast<QWidget *>(w.Cmd1),
                           static_cast<QWidget *>(w.Cmd2), static_cast<QWidget *>(w.Cmd3)}) {
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isEnabled());
    }
    // The figure and 終了 stay hidden until 計算 is pressed.
    QVERIFY(!w.Label4->isVisible());
    QVERIFY(!w.cmd4->isVisible());
    QCOMPARE(w.hoursTotal(), 0.0);
    QCOMPARE(w.minutesTotal(), 0.0);
    // Amounts are typed as plain half-width digits.
    QVERIFY(!w.Text1->testAttribute(Qt::WA_InputMethodEnabled));
    // Enter and Esc belong to no button.
    QVERIFY(!w.Cmd1->isDefault() && !w.Cmd1->autoDefault());
}

void Form13Test::enablingRules_data()
{
    QTest::addColumn<bool>("minutesStage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cmd2Enabled");
    QTest::addColumn<bool>("cmd3Enabled");

    QTest::newRow("hours, empty") << false << "" << true << true;
    QTest::newRow("hours, amount") << false << "3" << false << false;
    QTest::newRow("hours, letters") << false << "abc" << false << false;
    // Even a single blank counts as typed text and blocks 分 and 計算 in the hours stage.
    QTest::newRow("hours, blank") << false << " " << false << false;
    QTest::newRow("minutes, empty") << true << "" << true << true;
    QTest::newRow("minutes, amount") << true << "45" << true << false;
    QTest::newRow("minutes, letters") << true << "x" << true << false;
}

void Form13Test::enablingRules()
{
    QFETCH(bool, minutesStage);
    QFETCH(QString, text);
    QFETCH(bool, cmd2Enabled);
    QFETCH(bool, cmd3Enabled);

    if (minutesStage)
        click(m_window->Cmd2);
    type(text);
    QCOMPARE(m_window->Cmd2->isEnabled(), cmd2Enabled);
    QCOMPARE(m_window->Cmd3->isEnabled(), cmd3Enabled);
    // 入力 is enabled whatever the box holds.
    QVERIFY(m_window->Cmd1->isEnabled());

    // Deleting the text enables both again, in either stage.
    for (qsizetype i = 0; i < text.size(); ++i)
        QTest::keyClick(m_window->Text1, Qt::Key_Backspace);
    QVERIFY(m_window->Text1->text().isEmpty());
    QVERIFY(m_window->Cmd2->isEnabled());
    QVERIFY(m_window->Cmd3->isEnabled());
}

void Form13Test::disabledButtonsIgnoreClicks()
{
    Form13 &w = *m_window;
    type(QStringLiteral("3"));
    // With "3" typed in the hours stage, Cmd2 and Cmd3 are disabled, so neither click switches the
    // stage or shows a result.
    click(w.Cmd2);
    click(w.Cmd3);
    QCOMPARE(w.Cmd2->text(), QStringLiteral("分"));
    QVERIFY(w.Cmd1->isVisible());
    QVERIFY(!w.Label4->isVisible());
    QCOMPARE(w.Text1->text(), QStringLiteral("3"));
    QCOMPARE(w.minutesTotal(), 0.0);

    // In the minutes stage 計算 waits for the typed amount to be entered.
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    // The cleared box enables Cmd2 again, and this click switches to the minutes stage.
    click(w.Cmd2);
    type(QStringLiteral("45"));
    // With "45" typed but not entered, 計算 is disabled, so the box keeps the amount and no figure
    // appears.
    click(w.Cmd3);
    QVERIFY(!w.Label4->isVisible());
    QCOMPARE(w.Text1->text(), QStringLiteral("45"));
}

void Form13Test::hoursEntry()
{
    Form13 &w = *m_window;
    // Focus is only checked in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(QStringLiteral("2.5"));
    click(w.Cmd1);
    QCOMPARE(w.hoursTotal(), 2.5);
    QVERIFY(w.Text1->text().isEmpty());
    // After each entry the box is cleared and given the focus, ready for the next amount.
    QVERIFY(w.Text1->hasFocus());
    QVERIFY(w.Cmd2->isEnabled() && w.Cmd3->isEnabled());
    QVERIFY(!w.Text1->testAttribute(Qt::WA_InputMethodEnabled));

    // An empty box adds nothing; the hours stage goes on.
    click(w.Cmd1);
    QCOMPARE(w.hoursTotal(), 2.5);
    QCOMPARE(w.Label2->text(), QStringLiteral("時間"));
}

void Form13Test::switchToMinutes()
{
    Form13 &w = *m_window;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(QStringLiteral("4"));
    click(w.Cmd1);
    // Cmd2 with an empty box only switches; the 4 hours entered before are kept.
    click(w.Cmd2);

    QCOMPARE(w.Cmd2->text(), QStringLiteral("入力"));
    QCOMPARE(w.Label2->text(), QStringLiteral("分"));
    QCOMPARE(w.Label1->text(), QStringLiteral("分を入力してください"));
    // In the minutes stage 入力 is hidden, and Cmd2, now captioned 入力, enters the minutes.
    QVERIFY(!w.Cmd1->isVisible());
    QVERIFY(w.Text1->hasFocus());
    QCOMPARE(w.hoursTotal(), 4.0);
    QCOMPARE(w.minutesTotal(), 0.0);

    type(QStringLiteral("45"));
    click(w.Cmd2);
    QCOMPARE(w.minutesTotal(), 45.0);
    QCOMPARE(w.hoursTotal(), 4.0);
    QVERIFY(w.Text1->text().isEmpty());
    QVERIFY(w.Text1->hasFocus());
    QVERIFY(w.Cmd3->isEnabled());
}

void Form13Test::emptyMinutesEntryChangesNothing()
{
    Form13 &w = *m_window;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    click(w.Cmd2);
    type(QStringLiteral("45"));
    click(w.Cmd2);

    // The grab taken before the second click must match the one after it pixel for pixel, which
    // needs the steady cursor set in initTestCase.
    const QImage before = w.grab().toImage();
    click(w.Cmd2);
    QCOMPARE(w.minutesTotal(), 45.0);
    QCOMPARE(w.grab().toImage(), before);
}

void Form13Test::resultStage_data()
{
    QTest::addColumn<bool>("fromMinutesStage");
    QTest::addColumn<double>("hoursTotal");
    QTest::addColumn<double>("minutesTotal");

    QTest::newRow("from hours stage") << false << 3.0 << 0.0;
    QTest::newRow("from minutes stage") << true << 4.0 << 15.0;
}

void Form13Test::resultStage()
{
    QFETCH(bool, fromMinutesStage);
    QFETCH(double, hoursTotal);
    QFETCH(double, minutesTotal);

    Form13 &w = *m_window;
    // The places are taken before 計算, since the box and the button are hidden afterwards.
    const QRect boxPlace = w.Text1->geometry();
    const QRect calculatePlace = w.Cmd3->geometry();
    type(QStringLiteral("3"));
    click(w.Cmd1);
    if (fromMinutesStage) {
        click(w.Cmd2);
        // The 75 minutes carry one hour at 計算: 3 + 1 = 4 hours and 15 minutes, as the row expects.
        type(QStringLiteral("75"));
        click(w.Cmd2);
    }
    click(w.Cmd3);

    QCOMPARE(w.Label1->text(), QStringLiteral("あなたの奉仕時間は"));
    QCOMPARE(w.Label3->text(), QStringLiteral("合計"));
    QCOMPARE(w.Label2->text(), QStringLiteral("でした"));
    for (QWidget *gone : {static_cast<QWidget *>(w.Text1), static_cast<QWidget *>(w.Cmd1),
                          static_cast<QWidget *>(w.Cmd2), static_cast<QWidget *>(w.Cmd3)})
        QVERIFY(!gone->isVisible());
    // The figure takes the box's place, 終了 the place of 計算.
    QVERIFY(w.Label4->isVisible());
    QCOMPARE(w.Label4->geometry().topLeft(), boxPlace.topLeft());
    QVERIFY(w.cmd4->isVisible());
    QCOMPARE(w.cmd4->text(), QStringLiteral("終了"));
    QCOMPARE(w.cmd4->geometry(), calculatePlace);
    // The totals keep the carried values.
    QCOMPARE(w.hoursTotal(), hoursTotal);
    QCOMPARE(w.minutesTotal(), minutesTotal);
}

void Form13Test::quitClosesWindow()
{
    Form13 &w = *m_window;
    // 計算 with an empty box goes straight to the result stage, where 終了 is shown.
    click(w.Cmd3);
    click(w.cmd4);
    // The window is only hidden here; cleanup still destroys it.
    QVERIFY(!w.isVisible());
}

void Form13Test::activationFocusesBox()
{
    Form13 &w = *m_window;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // QTRY_VERIFY polls, since the focus may follow the activation only after further events.
    QTRY_VERIFY(w.Text1->hasFocus());

    // Coming back from another window of the program puts the focus back in
    // the box, wherever it was before.
    w.Cmd3->setFocus();
    // A second top-level window of the same program, destroyed when the test returns.
    QWidget other;
    other.setGeometry(600, 100, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(w.Text1->hasFocus());

    // In the result stage the box is gone and nothing is forced.
    click(w.Cmd3);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Checked once, not polled: in the result stage the box is hidden and must not receive the
    // focus.
    QVERIFY(!w.Text1->hasFocus());
}

void Form13Test::colours_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("window") << "window" << false << QRgb(0xFFC080);
    QTest::newRow("box") << "Text1" << false << QRgb(0xFFFFC0);
    QTest::newRow("入力") << "Cmd1" << false << QRgb(0xFF8080);
    QTest::newRow("分") << "Cmd2" << false << QRgb(0xFF8000);
    QTest::newRow("計算") << "Cmd3" << false << QRgb(0xFF00FF);
    QTest::newRow("result figure") << "Label4" << true << QRgb(0xFFFFC0);
    QTest::newRow("終了") << "cmd4" << true << QRgb(0xFF00FF);
}

void Form13Test::colours()
{
    QFETCH(QString, control);
    QFETCH(bool, result);
    QFETCH(QRgb, colour);

    Form13 &w = *m_window;
    // The figure and 終了 exist on screen only after 計算, so those rows press it first.
    if (result)
        click(w.Cmd3);
    // Controls are looked up by object name, so each must carry the name used in its row; "window"
    // means the form itself.
    QWidget *widget = control == u"window" ? &w : w.findChild<QWidget *>(control);
    QVERIFY(widget);
    // A point just inside the edge, clear of border and caption.
    QCOMPARE(pixelAt(widget, QPoint(4, 4)), colour);
}

void Form13Test::promptTextIsBlue()
{
    const QImage image = m_window->grab().toImage();
    const QRect prompt = m_window->Label1->geometry();
    int blue = 0;
    // Counts the pure blue pixels inside the prompt's rectangle of the window grab.
    for (int y = prompt.top(); y <= prompt.bottom(); ++y) {
        for (int x = prompt.left(); x <= prompt.right(); ++x)
            blue += (image.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    }
    // More than 20 are enough, since antialiased edges blend into the background; the count is
    // printed if the check fails.
    QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
}

// The darkest pixel of a control: its caption's ink.
static int darkestGrey(const QImage &image)
{
    // Starts from white (gray 255) and keeps the lowest qGray value found.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

void Form13Test::disabledCaptionsAreGrey()
{
    // A user sees that 分 and 計算 wait for the amount to be entered.
    QCOMPARE(darkestGrey(m_window->Cmd3->grab().toImage()), 0);
    type(QStringLiteral("3"));
    const int disabled = darkestGrey(m_window->Cmd3->grab().toImage());
    // With "3" typed, 計算 is disabled and even its darkest pixel must be lighter than 64.
    QVERIFY2(disabled > 64, qPrintable(QString::number(disabled)));
    // Deleting the amount enables 計算 again, and its caption returns to black.
    QTest::keyClick(m_window->Text1, Qt::Key_Backspace);
    QCOMPARE(darkestGrey(m_window->Cmd3->grab().toImage()), 0);
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(Form13Test)
#include "tst_form13.moc"
