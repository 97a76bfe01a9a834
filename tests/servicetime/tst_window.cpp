// The calculator's window driven as a user drives it: amounts typed into the
// box, the buttons clicked, the figure read from the result label.

#include "servicetime/calculatorwindow.h"

#include "common/ink.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

using hobrenzel::CalculatorWindow;

// Drives CalculatorWindow through its public widgets and its hoursTotal and minutesTotal
// accessors; init makes a new window before each test function and data row, and cleanup destroys
// it, so no totals or stage carry from one test to the next.
class CalculatorWindowTest final : public QObject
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

    std::unique_ptr<CalculatorWindow> m_window;
};

void CalculatorWindowTest::initTestCase()
{
    // A fixed style keeps the button colours, captions and geometry that the pixel checks read
    // from depending on the platform's default style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A steady text cursor, so two grabs of an unchanged window are equal.
    QApplication::setCursorFlashTime(0);
}

void CalculatorWindowTest::init()
{
    m_window = std::make_unique<CalculatorWindow>();
    m_window->show();
    // Only exposure is awaited here; the tests that check keyboard focus wait for the window to
    // become active themselves, because focus needs an active window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void CalculatorWindowTest::cleanup()
{
    m_window.reset();
}

// Types text into amountBox one character at a time, so the box sees the same key events a user's
// typing makes.
void CalculatorWindowTest::type(const QString &text)
{
    // Characters that no key of a plain keyboard makes (full-width digits)
    // arrive as key events carrying only their text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(m_window->amountBox, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, m_window->amountBox, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The box must show exactly what was typed, so a box that drops or rewrites characters fails
    // here rather than later in the figure.
    QCOMPARE(m_window->amountBox->text(), text);
}

void CalculatorWindowTest::click(QWidget *button)
{
    // A left click at the centre of the widget; a disabled button gets no mouse events, which
    // disabledButtonsIgnoreClicks relies on.
    QTest::mouseClick(button, Qt::LeftButton);
}

QRgb CalculatorWindowTest::pixelAt(QWidget *control, QPoint offset) const
{
    // The whole window is grabbed, so the pixel read shows whatever is painted at that point, the
    // control and anything on top of it.
    const QImage image = m_window->grab().toImage();
    const QPoint at = control->mapTo(m_window.get(), offset);
    // The grab is in device pixels, so the logical point is scaled: at ratio 2, offset (4, 4) of a
    // control at (10, 20) reads image pixel (28, 48).
    const qreal ratio = image.devicePixelRatio();
    // The mask drops alpha, so the result compares with plain 0xRRGGBB values.
    return image.pixel(int(at.x() * ratio), int(at.y() * ratio)) & 0xFFFFFF;
}

// A row lists the hours amounts, each entered with the hours button, whether 分 is clicked to
// switch, the minute amounts, each entered with the minutes button, and the figure shown after 計算.
void CalculatorWindowTest::workedExamples_data()
{
    QTest::addColumn<QStringList>("hours");
    QTest::addColumn<bool>("toMinutes");
    QTest::addColumn<QStringList>("minutes");
    QTest::addColumn<QString>("figure");

    // 3 + 4 = 7 hours and 45 + 30 = 75 minutes; 75 minutes carry one hour, leaving 8 hours 15
    // minutes, shown as 8.15.
    QTest::newRow("3+4 hours, 45+30 minutes") << QStringList{"3", "4"} << true << QStringList{"45", "30"} << "8.15";
    QTest::newRow("12 hours 30 minutes") << QStringList{"12"} << true << QStringList{"30"} << "12.30";
    QTest::newRow("12 hours 5 minutes") << QStringList{"12"} << true << QStringList{"5"} << "12.05";
    QTest::newRow("1 hour 70 minutes") << QStringList{"1"} << true << QStringList{"70"} << "2.10";
    QTest::newRow("minutes only") << QStringList{} << true << QStringList{"45"} << ".45";
    // Clicking 計算 with nothing entered gives 0 hours 0 minutes, shown as .00.
    QTest::newRow("calculate at once") << QStringList{} << false << QStringList{} << ".00";
    QTest::newRow("switch then calculate") << QStringList{} << true << QStringList{} << ".00";
    // The fraction of the hours is kept as it is, not turned into minutes: 1.5 + 0.30 gives 1.80.
    QTest::newRow("1.5 hours 30 minutes") << QStringList{"1.5"} << true << QStringList{"30"} << "1.80";
    QTest::newRow("0 hours 125 minutes") << QStringList{"0"} << true << QStringList{"125"} << "2.05";
    QTest::newRow("whole hours") << QStringList{"3"} << true << QStringList{"0"} << "3.00";
    QTest::newRow("hours only") << QStringList{"3", "4"} << false << QStringList{} << "7.00";
    QTest::newRow("five amounts") << QStringList{"1", "1", "1", "1", "1"} << false << QStringList{} << "5.00";
    QTest::newRow("12abc") << QStringList{"12abc"} << false << QStringList{} << "12.00";
    // Text with no leading number still counts as an entry, as 0 hours.
    QTest::newRow("abc") << QStringList{"abc"} << true << QStringList{"30"} << ".30";
    QTest::newRow("blanks in amount") << QStringList{" 1 2 "} << true << QStringList{"3 0"} << "12.30";
    // "１２" reads 0 hours and "３０" reads 0 minutes, so only the 15 minutes remain.
    QTest::newRow("full-width digits") << QStringList{"１２"} << true << QStringList{"３０", "15"} << ".15";
    QTest::newRow("negative hours") << QStringList{"-2"} << false << QStringList{} << "-2.00";
    // -30 minutes carry no hour, so 3 - 0.30 gives 2.70.
    QTest::newRow("negative minutes") << QStringList{"3"} << true << QStringList{"-30"} << "2.70";
    // -90 minutes carry toward zero: 5 hours -90 minutes become 4 hours -30 minutes, and 4 - 0.30
    // gives 3.70.
    QTest::newRow("minus 90 minutes") << QStringList{"5"} << true << QStringList{"-90"} << "3.70";
    // 3000000000 / 60 = 50000000 hours, plus the 30 minutes.
    QTest::newRow("minutes beyond 32 bits") << QStringList{} << true << QStringList{"3000000000", "30"} << "50000000.30";
    // Amounts beyond any number end in a sign, not in a crash.
    QTest::newRow("hours overflow") << QStringList{"1e400"} << true << QStringList{"30"} << "∞";
    QTest::newRow("minutes overflow") << QStringList{"1"} << true << QStringList{"-1e999"} << "？";
    // The carry rounds 118.5 minutes half to even, to 118: 1 hour 58.5 minutes, packed as 1.585
    // and shown rounded to 1.59.
    QTest::newRow("118.5 minutes") << QStringList{} << true << QStringList{"118.5"} << "1.59";
    // 119.5 rounds to 120: 2 hours -0.5 minutes, packed as 1.995 and shown as 2.00.
    QTest::newRow("119.5 minutes") << QStringList{} << true << QStringList{"119.5"} << "2.00";
}

void CalculatorWindowTest::workedExamples()
{
    QFETCH(QStringList, hours);
    QFETCH(bool, toMinutes);
    QFETCH(QStringList, minutes);
    QFETCH(QString, figure);

    // The box empties after each entry, as hoursEntry checks, and type() compares the whole box
    // text, so each amount has to be entered before the next is typed.
    for (const QString &amount : hours) {
        type(amount);
        click(m_window->hoursButton);
    }
    if (toMinutes)
        click(m_window->minutesButton);
    for (const QString &amount : minutes) {
        type(amount);
        click(m_window->minutesButton);
    }
    click(m_window->calculateButton);

    // The figure label is shown only in the result stage.
    QVERIFY(m_window->figureLabel->isVisible());
    QCOMPARE(m_window->figureLabel->text(), figure);
}

void CalculatorWindowTest::longFiguresShowWhole_data()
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

void CalculatorWindowTest::longFiguresShowWhole()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, figure);
    type(hours);
    click(m_window->hoursButton);
    click(m_window->minutesButton);
    type(minutes);
    click(m_window->minutesButton);
    click(m_window->calculateButton);
    QCOMPARE(m_window->figureLabel->text(), figure);

    // Inside the border: clear of ink at the edge, and every character a
    // run of ink of its own, so the whole figure is there to read.
    const QImage image = m_window->figureLabel->grab().toImage();
    // The contents rectangle leaves out the label's frame, so only the figure's own area is
    // searched for ink.
    const QRect inside = m_window->figureLabel->contentsRect();
    // The label's background colour, the same value the colours test expects for figureLabel; ink
    // is measured against it.
    const QRgb box = 0xFFFFC0;
    QVERIFY(!ink::bounds(image, inside, box).isNull());
    QVERIFY(!ink::touchesEdge(image, inside, box));
    // "-9999.59" has 8 characters and needs 8 separate runs of ink, so characters that overlap or
    // fall outside the area fail.
    QCOMPARE(ink::columnRuns(image, inside, box), int(figure.size()));
    // A figure that fits keeps the window's size.
    QVERIFY(m_window->figureLabel->font().pixelSize() <= 30);
    // A short figure such as "8.15" keeps the full 30-pixel size; longer figures may shrink, but
    // never grow past it.
    if (figure.size() <= 4)
        QCOMPARE(m_window->figureLabel->font().pixelSize(), 30);
}

void CalculatorWindowTest::startsInHoursStage()
{
    CalculatorWindow &w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Hobrenzel"));
    QCOMPARE(w.promptLabel->text(), QStringLiteral("時間を入力してください"));
    QCOMPARE(w.unitLabel->text(), QStringLiteral("時間"));
    QVERIFY(w.totalWordLabel->text().isEmpty());
    QVERIFY(w.amountBox->text().isEmpty());
    QCOMPARE(w.hoursButton->text(), QStringLiteral("入力"));
    QCOMPARE(w.minutesButton->text(), QStringLiteral("分"));
    QCOMPARE(w.calculateButton->text(), QStringLiteral("計算"));
    for (QWidget *shown : {static_cast<QWidget *>(w.amountBox), static_cast<QWidget *>(w.hoursButton),
                           static_cast<QWidget *>(w.minutesButton), static_cast<QWidget *>(w.calculateButton)}) {
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isEnabled());
    }
    QVERIFY(!w.figureLabel->isVisible());
    QVERIFY(!w.quitButton->isVisible());
    QCOMPARE(w.hoursTotal(), 0.0);
    QCOMPARE(w.minutesTotal(), 0.0);
    // Amounts are typed as plain half-width digits.
    QVERIFY(!w.amountBox->testAttribute(Qt::WA_InputMethodEnabled));
    // Enter and Esc belong to no button.
    QVERIFY(!w.hoursButton->isDefault() && !w.hoursButton->autoDefault());
}

void CalculatorWindowTest::enablingRules_data()
{
    QTest::addColumn<bool>("minutesStage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("minutesButtonEnabled");
    QTest::addColumn<bool>("calculateEnabled");

    QTest::newRow("hours, empty") << false << "" << true << true;
    // In the hours stage any text at all, even letters or a blank that read as 0, disables 分 and
    // 計算: the rule goes by the text, not by its value.
    QTest::newRow("hours, amount") << false << "3" << false << false;
    QTest::newRow("hours, letters") << false << "abc" << false << false;
    QTest::newRow("hours, blank") << false << " " << false << false;
    QTest::newRow("minutes, empty") << true << "" << true << true;
    // In the minutes stage that button is the 入力 of the minutes, so it stays enabled while 計算
    // waits.
    QTest::newRow("minutes, amount") << true << "45" << true << false;
    QTest::newRow("minutes, letters") << true << "x" << true << false;
}

void CalculatorWindowTest::enablingRules()
{
    QFETCH(bool, minutesStage);
    QFETCH(QString, text);
    QFETCH(bool, minutesButtonEnabled);
    QFETCH(bool, calculateEnabled);

    if (minutesStage)
        click(m_window->minutesButton);
    type(text);
    QCOMPARE(m_window->minutesButton->isEnabled(), minutesButtonEnabled);
    QCOMPARE(m_window->calculateButton->isEnabled(), calculateEnabled);
    // The hours button is enabled in every row.
    QVERIFY(m_window->hoursButton->isEnabled());

    // Deleting the text enables both again, in either stage.
    for (qsizetype i = 0; i < text.size(); ++i)
        QTest::keyClick(m_window->amountBox, Qt::Key_Backspace);
    QVERIFY(m_window->amountBox->text().isEmpty());
    QVERIFY(m_window->minutesButton->isEnabled());
    QVERIFY(m_window->calculateButton->isEnabled());
}

void CalculatorWindowTest::disabledButtonsIgnoreClicks()
{
    CalculatorWindow &w = *m_window;
    type(QStringLiteral("3"));
    click(w.minutesButton);
    click(w.calculateButton);
    // The caption is still 分, so the click on the disabled button did not switch stages.
    QCOMPARE(w.minutesButton->text(), QStringLiteral("分"));
    QVERIFY(w.hoursButton->isVisible());
    QVERIFY(!w.figureLabel->isVisible());
    QCOMPARE(w.amountBox->text(), QStringLiteral("3"));
    QCOMPARE(w.minutesTotal(), 0.0);

    // In the minutes stage 計算 waits for the typed amount to be entered.
    QTest::keyClick(w.amountBox, Qt::Key_Backspace);
    // The box is cleared first, because 分 is disabled while the hours stage has text in it.
    click(w.minutesButton);
    type(QStringLiteral("45"));
    click(w.calculateButton);
    QVERIFY(!w.figureLabel->isVisible());
    QCOMPARE(w.amountBox->text(), QStringLiteral("45"));
}

void CalculatorWindowTest::hoursEntry()
{
    CalculatorWindow &w = *m_window;
    // hasFocus below only holds in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(QStringLiteral("2.5"));
    click(w.hoursButton);
    QCOMPARE(w.hoursTotal(), 2.5);
    QVERIFY(w.amountBox->text().isEmpty());
    QVERIFY(w.amountBox->hasFocus());
    QVERIFY(w.minutesButton->isEnabled() && w.calculateButton->isEnabled());
    QVERIFY(!w.amountBox->testAttribute(Qt::WA_InputMethodEnabled));

    // An empty box adds nothing; the hours stage goes on.
    click(w.hoursButton);
    QCOMPARE(w.hoursTotal(), 2.5);
    QCOMPARE(w.unitLabel->text(), QStringLiteral("時間"));
}

void CalculatorWindowTest::switchToMinutes()
{
    CalculatorWindow &w = *m_window;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(QStringLiteral("4"));
    click(w.hoursButton);
    // The box is empty after the entry, so 分 is enabled and switches the stage.
    click(w.minutesButton);

    QCOMPARE(w.minutesButton->text(), QStringLiteral("入力"));
    QCOMPARE(w.unitLabel->text(), QStringLiteral("分"));
    QCOMPARE(w.promptLabel->text(), QStringLiteral("分を入力してください"));
    QVERIFY(!w.hoursButton->isVisible());
    QVERIFY(w.amountBox->hasFocus());
    QCOMPARE(w.hoursTotal(), 4.0);
    QCOMPARE(w.minutesTotal(), 0.0);

    type(QStringLiteral("45"));
    click(w.minutesButton);
    QCOMPARE(w.minutesTotal(), 45.0);
    QCOMPARE(w.hoursTotal(), 4.0);
    QVERIFY(w.amountBox->text().isEmpty());
    QVERIFY(w.amountBox->hasFocus());
    QVERIFY(w.calculateButton->isEnabled());
}

void CalculatorWindowTest::emptyMinutesEntryChangesNothing()
{
    CalculatorWindow &w = *m_window;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The first click switches to minutes and the second enters 45.
    click(w.minutesButton);
    type(QStringLiteral("45"));
    click(w.minutesButton);

    // The third click, on an empty box, must change neither the total nor any pixel; the steady
    // cursor set in initTestCase keeps the two grabs comparable.
    const QImage before = w.grab().toImage();
    click(w.minutesButton);
    QCOMPARE(w.minutesTotal(), 45.0);
    QCOMPARE(w.grab().toImage(), before);
}

void CalculatorWindowTest::resultStage_data()
{
    QTest::addColumn<bool>("fromMinutesStage");
    QTest::addColumn<double>("hoursTotal");
    QTest::addColumn<double>("minutesTotal");

    QTest::newRow("from hours stage") << false << 3.0 << 0.0;
    // 3 hours plus 75 minutes carry to 4 hours 15 minutes.
    QTest::newRow("from minutes stage") << true << 4.0 << 15.0;
}

void CalculatorWindowTest::resultStage()
{
    QFETCH(bool, fromMinutesStage);
    QFETCH(double, hoursTotal);
    QFETCH(double, minutesTotal);

    CalculatorWindow &w = *m_window;
    // The places are recorded before calculating, so the result stage's layout can be compared
    // with them.
    const QRect boxPlace = w.amountBox->geometry();
    const QRect calculatePlace = w.calculateButton->geometry();
    type(QStringLiteral("3"));
    click(w.hoursButton);
    if (fromMinutesStage) {
        click(w.minutesButton);
        type(QStringLiteral("75"));
        click(w.minutesButton);
    }
    click(w.calculateButton);

    QCOMPARE(w.promptLabel->text(), QStringLiteral("あなたの奉仕時間は"));
    QCOMPARE(w.totalWordLabel->text(), QStringLiteral("合計"));
    QCOMPARE(w.unitLabel->text(), QStringLiteral("でした"));
    for (QWidget *gone : {static_cast<QWidget *>(w.amountBox), static_cast<QWidget *>(w.hoursButton),
                          static_cast<QWidget *>(w.minutesButton), static_cast<QWidget *>(w.calculateButton)})
        QVERIFY(!gone->isVisible());
    // The figure takes the box's place, 終了 the place of 計算.
    QVERIFY(w.figureLabel->isVisible());
    QCOMPARE(w.figureLabel->geometry().topLeft(), boxPlace.topLeft());
    QVERIFY(w.quitButton->isVisible());
    QCOMPARE(w.quitButton->text(), QStringLiteral("終了"));
    QCOMPARE(w.quitButton->geometry(), calculatePlace);
    // The totals keep the carried values.
    QCOMPARE(w.hoursTotal(), hoursTotal);
    QCOMPARE(w.minutesTotal(), minutesTotal);
}

void CalculatorWindowTest::quitClosesWindow()
{
    CalculatorWindow &w = *m_window;
    // Calculating at once, with nothing entered, is enough to reach the result stage and its 終了
    // button.
    click(w.calculateButton);
    click(w.quitButton);
    QVERIFY(!w.isVisible());
}

void CalculatorWindowTest::activationFocusesBox()
{
    CalculatorWindow &w = *m_window;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(w.amountBox->hasFocus());

    // Coming back from another window of the program puts the focus back in
    // the box, wherever it was before.
    w.calculateButton->setFocus();
    // A second top-level window of the same program to switch to, placed apart from the
    // calculator.
    QWidget other;
    other.setGeometry(600, 100, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(w.amountBox->hasFocus());

    // In the result stage the box is gone and nothing is forced.
    click(w.calculateButton);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.amountBox->hasFocus());
}

void CalculatorWindowTest::colours_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("window") << "window" << false << QRgb(0xFFC080);
    QTest::newRow("box") << "amountBox" << false << QRgb(0xFFFFC0);
    QTest::newRow("入力") << "hoursButton" << false << QRgb(0xFF8080);
    QTest::newRow("分") << "minutesButton" << false << QRgb(0xFF8000);
    QTest::newRow("計算") << "calculateButton" << false << QRgb(0xFF00FF);
    QTest::newRow("result figure") << "figureLabel" << true << QRgb(0xFFFFC0);
    QTest::newRow("終了") << "quitButton" << true << QRgb(0xFF00FF);
}

void CalculatorWindowTest::colours()
{
    QFETCH(QString, control);
    QFETCH(bool, result);
    QFETCH(QRgb, colour);

    CalculatorWindow &w = *m_window;
    if (result)
        click(w.calculateButton);
    // "window" names the calculator itself; every other row finds its widget by object name, so a
    // renamed widget fails its row.
    QWidget *widget = control == u"window" ? &w : w.findChild<QWidget *>(control);
    QVERIFY(widget);
    // A point just inside the edge, clear of border and caption.
    QCOMPARE(pixelAt(widget, QPoint(4, 4)), colour);
}

void CalculatorWindowTest::promptTextIsBlue()
{
    // Counts pixels of exactly 0x0000FF inside the prompt label's rectangle, taken in window
    // coordinates.
    const QImage image = m_window->grab().toImage();
    const QRect prompt = m_window->promptLabel->geometry();
    int blue = 0;
    for (int y = prompt.top(); y <= prompt.bottom(); ++y) {
        for (int x = prompt.left(); x <= prompt.right(); ++x)
            blue += (image.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    }
    // More than 20 such pixels counts as blue text, and the count is printed on failure.
    QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
}

// The darkest pixel of a control: its caption's ink.
static int darkestGrey(const QImage &image)
{
    // qGray gives 0 to 255, so the search starts from 255 and keeps the lowest value found.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

void CalculatorWindowTest::disabledCaptionsAreGrey()
{
    // A user sees that 分 and 計算 wait for the amount to be entered.
    QCOMPARE(darkestGrey(m_window->calculateButton->grab().toImage()), 0);
    // Typing in the hours stage disables 計算, as enablingRules shows, so its darkest caption pixel
    // must be lighter than 64.
    type(QStringLiteral("3"));
    const int disabled = darkestGrey(m_window->calculateButton->grab().toImage());
    QVERIFY2(disabled > 64, qPrintable(QString::number(disabled)));
    // Emptying the box enables 計算 again, and its caption is black once more.
    QTest::keyClick(m_window->amountBox, Qt::Key_Backspace);
    QCOMPARE(darkestGrey(m_window->calculateButton->grab().toImage()), 0);
}

QTEST_MAIN(CalculatorWindowTest)
#include "tst_window.moc"
