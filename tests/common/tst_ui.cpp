// Window support: twips, button codes, the graphical button's colours and
// mouse reports, fonts, message boxes, the activation event, and keys,
// press actions, window roles, Escape and forced text colours.

#include "common/ink.h"
#include "common/settingsstore.h"
#include "common/ui/activation.h"
#include "common/ui/fonts.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/palette.h"
#include "common/ui/placement.h"
#include "common/ui/textfit.h"
#include "common/ui/units.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLineEdit>
#include <QFontInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window that counts the mouse releases that reach it.
class Background final : public QWidget
{
public:
    // Counts releases that get past the child controls to the window itself.
    int releases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

} // namespace

// Each test with a _data slot runs once per row; cleanup() runs after every test function, so
// state set by one test does not reach the next.
class TestUi : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void twips_data();
    void twips();
    void keptInside_data();
    void keptInside();
    void graphicalButtonColour();
    void graphicalButtonMouseUp_data();
    void graphicalButtonMouseUp();
    void graphicalButtonCaptionShowsWhole_data();
    void graphicalButtonCaptionShowsWhole();
    void japaneseFonts_data();
    void japaneseFonts();
    void trueBold();
    void fittingFont_data();
    void fittingFont();
    void labelDoubleClickIsOneClick();
    void frameTakesWindowColour_data();
    void frameTakesWindowColour();
    void frameCaptionOnLine();
    void messageBoxSink();
    void settingsNotSavedSaysWhy_data();
    void settingsNotSavedSaysWhy();
    void activation();
    void keysClickAsMouse_data();
    void keysClickAsMouse();
    void pressActions_data();
    void pressActions();
    void pressActionDoesNotWaitForAModalBox();
    void focusMarkOnlyAfterKeyboard();
    void windowRoles();
    void escapeCloses();
    void forcedTextUnderDarkPalette_data();
    void forcedTextUnderDarkPalette();
};

void TestUi::cleanup()
{
    // The sink set in messageBoxSink() appends to a list local to that test; clearing it sends
    // later message boxes back to the screen instead of to a list that is gone.
    common::setMessageBoxSink({});
    // forcedTextUnderDarkPalette() sets a dark palette for the whole application; resetting it
    // keeps later tests on default colours.
    QApplication::setPalette(QPalette());
    // The list is copied before the loop because deleting a window changes it; this frees windows
    // made with new and no parent, such as the two in activation().
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
}

void TestUi::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    // The rows fit 15 twips to a pixel, rounded to the nearest: 1575 / 15 = 105, 3972 / 15 = 264.8
    // gives 265, 1702 / 15 = 113.47 gives 113.
    QTest::newRow("exact") << 1575 << 105;
    QTest::newRow("rounds down") << 3972 << 265;
    QTest::newRow("rounds up") << 3495 << 233;
    QTest::newRow("nearest below") << 1702 << 113; // 113.47
    QTest::newRow("nearest above") << 1703 << 114; // 113.53
}

void TestUi::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(common::px(twips), pixels);
}

void TestUi::graphicalButtonColour()
{
    QWidget window;
    window.resize(200, 100);
    auto *button = new common::GraphicalButton(QStringLiteral("開始"), &window);
    button->setGeometry(10, 10, 100, 60);
    // rgb() reads 0xA0FB82 with red in the high byte, as the QColor it is compared with shows.
    button->setBackColor(common::rgb(0xA0FB82));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A point of the face away from the caption shows exactly the colour.
    QCOMPARE(button->grab().toImage().pixelColor(8, 8), QColor(0xA0, 0xFB, 0x82));
    // A new colour repaints the face: a fresh grab shows it, and backColor() returns it.
    button->setBackColor(common::rgb(0xB9B9FF));
    QCOMPARE(button->grab().toImage().pixelColor(8, 8), QColor(0xB9, 0xB9, 0xFF));
    QCOMPARE(button->backColor(), QColor(0xB9, 0xB9, 0xFF));
}

void TestUi::graphicalButtonMouseUp_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("clicks");
    // Each mouse button reports its own code on release (1, 2 or 4), but only the left button also
    // counts as a click.
    QTest::newRow("left") << Qt::LeftButton << 1 << 1;
    QTest::newRow("right") << Qt::RightButton << 2 << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 4 << 0;
}

void TestUi::graphicalButtonMouseUp()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, code);
    QFETCH(int, clicks);
    Background window;
    window.resize(200, 100);
    auto *b = new common::GraphicalButton(QStringLiteral("x"), &window);
    b->setGeometry(10, 10, 100, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ups(b, &common::GraphicalButton::mouseUp);
    QSignalSpy clicked(b, &QPushButton::clicked);
    // mouseClick sends a press and a release at (50, 30), inside the 100 × 60 button.
    QTest::mouseClick(b, button, {}, QPoint(50, 30));
    QCOMPARE(ups.count(), 1);
    // The first argument of the first mouseUp emission is the button's code.
    QCOMPARE(ups.at(0).at(0).toInt(), code);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(window.releases, 0); // the window behind never hears of it
}

void TestUi::graphicalButtonCaptionShowsWhole_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("fits") << "Veskalind" << false;
    // A caption that wraps onto two lines still fits at full size; one too long for two lines, or
    // one already split into two lines, needs a smaller size.
    QTest::newRow("wraps onto two lines") << "Quendriloその２" << false;
    QTest::newRow("too long for two lines") << "Quendriloその２のクイズ" << true;
    QTest::newRow("two lines") << "Quendrilo\nその２です" << true;
}

void TestUi::graphicalButtonCaptionShowsWhole()
{
    QFETCH(QString, caption);
    QFETCH(bool, shrinks);
    // The launcher's program buttons: 1575 x 975 twips, 16.2 pt bold.
    QWidget window;
    window.resize(200, 100);
    auto *button = new common::GraphicalButton(caption, &window);
    button->setFont(common::windowFont(common::kGothicFace, 16.2, true));
    button->setBackColor(common::rgb(0xC0FFFF));
    // 1575 × 975 twips place the button at 105 × 65 pixels.
    common::placeTwips(button, 0, 0, 1575, 975);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = button->grab().toImage();
    // The face leaves out two pixels of bevel on each side, 101 × 61 here.
    const QRect face = button->rect().adjusted(2, 2, -2, -2);
    const QRgb colour = qRgb(0xC0, 0xFF, 0xFF);
    // Ink inside the face shows that the caption was drawn; no ink on the face's edge shows that
    // none of it was cut off.
    QVERIFY(!ink::bounds(image, face, colour).isNull());
    QVERIFY(!ink::touchesEdge(image, face, colour));
    // The caption is drawn at the button's size when it fits.
    const QFont drawn = common::fittingFont(button->font(), caption, face.size(), face.width() - 4);
    QCOMPARE(drawn.pixelSize() < button->font().pixelSize(), shrinks);
}

void TestUi::japaneseFonts_data()
{
    QTest::addColumn<const common::FontFace *>("face");
    QTest::addColumn<QString>("family");
    // The heading face resolves to the same family as the proportional one, so its weight must
    // come from the bold flag rather than from another family.
    QTest::newRow("fixed gothic") << &common::kGothicFace << "IPAGothic";
    QTest::newRow("proportional gothic") << &common::kProportionalGothicFace << "IPAPGothic";
    QTest::newRow("heavy gothic") << &common::kHeadingGothicFace << "IPAPGothic";
    QTest::newRow("mincho") << &common::kMinchoFace << "IPAMincho";
}

void TestUi::japaneseFonts()
{
    QFETCH(const common::FontFace *, face);
    QFETCH(QString, family);
    // 19.8 pt × 96 / 72 = 26.4 pixels, which the font keeps as 26.
    const QFont font = common::windowFont(*face, 19.8, true);
    // QFontInfo reports the family actually matched, so the row fails when that font is not
    // installed.
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(font.pixelSize(), 26); // 19.8 pt at 96 dpi
    QVERIFY(font.bold());
}

void TestUi::trueBold()
{
    // The fallback faces have no bold style of their own: the caption is
    // drawn regular, or in a bold face that is installed as such.
    const QFont bold = common::trueBoldFont(common::windowFont(common::kProportionalGothicFace, 9, true));
    // When trueBoldFont keeps bold, the matched family must offer an installed style of at least
    // DemiBold weight.
    if (bold.bold()) {
        const QString family = QFontInfo(bold).family();
        const QStringList styles = QFontDatabase::styles(family);
        QVERIFY2(std::any_of(styles.begin(), styles.end(),
                             [&](const QString &s) { return QFontDatabase::weight(family, s) >= QFont::DemiBold; }),
                 qPrintable(family));
    }
    // Either way an exclamation mark keeps its dot apart from its stroke.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("！"));
    painter.end();
    // With white as the background, rowRuns must find two runs, the stroke and the dot; a merged
    // shape would give one.
    QCOMPARE(ink::rowRuns(image, image.rect(), qRgb(255, 255, 255)), 2);
}

void TestUi::fittingFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("wrapWidth");
    QTest::addColumn<bool>("shrinks");
    // The design font is 22.8 pt, about 30 pixels, so each line of text needs at least that much
    // height.
    QTest::newRow("fits at its size") << "8.15" << QSize(80, 31) << 0 << false;
    QTest::newRow("too wide") << "99999.59" << QSize(80, 31) << 0 << true;
    // Four lines need at least 120 pixels and shrink in 60; two lines followed by empty ones fit
    // in 70, so trailing empty lines are not counted.
    QTest::newRow("too many lines") << "一\n二\n三\n四" << QSize(80, 60) << 0 << true;
    QTest::newRow("empty lines at the end") << "一\n二\n\n\n\n" << QSize(80, 70) << 0 << false;
    QTest::newRow("wrapped lines fit") << "聖書のクイズで楽しく学びましょう" << QSize(140, 150) << 136 << false;
    QTest::newRow("wrapped lines too tall") << QString(120, QChar(u'問')) << QSize(281, 81) << 273 << true;
    // The box is tall enough for many lines, yet a single word wider than the 100-pixel wrap width
    // forces a smaller size.
    QTest::newRow("a word longer than the line") << "Quendrilo" << QSize(140, 150) << 100 << true;
    QTest::newRow("empty") << "" << QSize(80, 31) << 0 << false;
}

void TestUi::fittingFont()
{
    QFETCH(QString, text);
    QFETCH(QSize, box);
    QFETCH(int, wrapWidth);
    QFETCH(bool, shrinks);
    const QFont design = common::windowFont(common::kProportionalGothicFace, 22.8);
    const QFont fitted = common::fittingFont(design, text, box, wrapWidth);
    // Fitting changes only the size: the families and the weight stay as designed.
    QCOMPARE(fitted.families(), design.families());
    QCOMPARE(fitted.bold(), design.bold());
    QVERIFY(common::textFits(fitted, text, box, wrapWidth));
    QCOMPARE(fitted.pixelSize() < design.pixelSize(), shrinks);
    if (shrinks) {
        // The largest size that fits: one pixel more does not.
        QFont larger = fitted;
        larger.setPixelSize(fitted.pixelSize() + 1);
        QVERIFY(!common::textFits(larger, text, box, wrapWidth));
    }
    // A text that fits nowhere ends at the smallest size.
    QCOMPARE(common::fittingFont(design, text + QString(400, u'x'), QSize(20, 10)).pixelSize(),
             common::kSmallestTextPixels);
}

void TestUi::labelDoubleClickIsOneClick()
{
    QWidget window;
    window.resize(200, 100);
    auto *label = new common::Label(QStringLiteral("上級"), &window);
    label->setGeometry(10, 10, 60, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(label, &common::Label::clicked);
    QSignalSpy doubleClicks(label, &common::Label::doubleClicked);
    QSignalSpy ups(label, &common::Label::mouseUp);
    // As the window system delivers it: press, release, press (with the
    // double-click), release.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    // The second press arrives as a double-click, so there is one click and one double-click,
    // while each of the two releases still reports a mouseUp.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(doubleClicks.count(), 1);
    QCOMPARE(ups.count(), 2);
    // The next single click is a click again.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 20), 1000);
    QCOMPARE(clicks.count(), 2);
}

void TestUi::frameTakesWindowColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    // QColor built from 0x00FFFF is cyan; the second row uses a lighter cyan and a caption.
    QTest::newRow("quiz version window") << QColor(0x00FFFF) << "";
    QTest::newRow("drill settings") << QColor(0x80FFFF) << "最大数";
}

void TestUi::frameTakesWindowColour()
{
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QWidget window;
    window.resize(200, 150);
    common::setBackColor(&window, colour);
    auto *frame = new common::Frame(caption, &window);
    frame->setFont(common::windowFont(common::kProportionalGothicFace, 11.4, true));
    frame->setGeometry(10, 10, 150, 120);
    // An opaque label of the window's colour shows no band of its own.
    auto *label = new common::Label(QString(), frame);
    label->setOpaque(colour);
    label->setGeometry(20, 60, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    QCOMPARE(image.pixelColor(60, 50), colour);  // inside the frame
    QCOMPARE(image.pixelColor(60, 80), colour);  // on the label
    QCOMPARE(image.pixelColor(5, 5), colour);    // outside
}

void TestUi::frameCaptionOnLine()
{
    QWidget window;
    window.resize(200, 150);
    const QRgb back = qRgb(0x80, 0xFF, 0xFF);
    common::setBackColor(&window, QColor(back));
    auto *frame = new common::Frame(QStringLiteral("表示時間"), &window);
    frame->setFont(common::windowFont(common::kProportionalGothicFace, 11.4, true));
    frame->setGeometry(0, 0, 150, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    // lineY is the row of the frame's line; the frame sits at (0, 0), so it is also the row in the
    // window's image.
    const int line = frame->lineY();
    QVERIFY(line > 0);
    // The line runs left of the caption and right of it, and the caption's
    // ink lies across it: above and below the line.
    QVERIFY(ink::marks(image.pixel(2, line), back));
    QVERIFY(ink::marks(image.pixel(140, line), back));
    // The search box is twice the line's height, so it holds the whole caption whether it sits
    // above, across or below the line.
    const QRect caption = ink::bounds(image, QRect(4, 0, 130, line * 2 + 2), back);
    QVERIFY(caption.top() < line - 2);
    QVERIFY(caption.bottom() > line + 2);
    // Inside the frame, below the caption: the window's colour.
    QCOMPARE(image.pixel(70, 80), back);
}

void TestUi::messageBoxSink()
{
    QList<common::MessageRecord> shown;
    // The sink takes each message box the program would show, so nothing modal opens during the
    // test.
    common::setMessageBoxSink([&shown](const common::MessageRecord &r) { shown.append(r); });
    common::messageBox(nullptr, QStringLiteral("Tollimark211"), QStringLiteral("だめです"),
                       common::MessageIcon::Stop);
    // Exactly one record, carrying the title, text and icon as given.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Tollimark211"));
    QCOMPARE(shown.at(0).text, QStringLiteral("だめです"));
    QCOMPARE(shown.at(0).icon, common::MessageIcon::Stop);
}

void TestUi::settingsNotSavedSaysWhy_data()
{
    QTest::addColumn<common::SaveFailure>("failure");
    QTest::addColumn<QString>("why");
    // Each reason names its own case; the not-a-folder one quotes the folder that holds the file,
    // taken from the path given below.
    QTest::newRow("read-only") << common::SaveFailure::Unwritable << "読み取り専用";
    QTest::newRow("not a folder") << common::SaveFailure::NotAFolder << "「/home/u/.config」がフォルダーではない";
    QTest::newRow("full disk") << common::SaveFailure::DiskFull << "ディスクに空きがありません";
    QTest::newRow("locked") << common::SaveFailure::Locked << "別のプログラムが設定のファイルを使ったまま";
}

void TestUi::settingsNotSavedSaysWhy()
{
    QFETCH(common::SaveFailure, failure);
    QFETCH(QString, why);
    const QString text = common::settingsNotSavedText(QStringLiteral("/home/u/.config/Fennowick.ini"), failure);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Four lines: the fixed first line, the file's path, the reason, and one line that is not
    // checked here.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("設定を保存できませんでした。"));
    QCOMPARE(lines.at(1), QStringLiteral("/home/u/.config/Fennowick.ini"));
    QVERIFY2(lines.at(2).contains(why), qPrintable(lines.at(2)));
    // Only the reason that applies: a full disk is not blamed on a read-only file.
    if (failure != common::SaveFailure::Unwritable)
        QVERIFY(!text.contains(QStringLiteral("読み取り専用")));
}

void TestUi::activation()
{
    auto *main = new QWidget;
    main->setWindowTitle(QStringLiteral("main"));
    auto *other = new QWidget;
    other->setWindowTitle(QStringLiteral("other"));
    // The watcher is given the main window and reports that window's activations.
    auto *watcher = new common::ActivationWatcher(main);
    QSignalSpy activated(watcher, &common::ActivationWatcher::activated);

    common::showModeless(main);
    QTRY_COMPARE(QApplication::activeWindow(), main);
    QCOMPARE(activated.count(), 1); // first shown

    common::showModeless(other);
    QTRY_COMPARE(QApplication::activeWindow(), other);
    other->close();
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);
    QCOMPARE(activated.count(), 2); // back from another window of the program

    // Leaving for another application and coming back is no activation.

    QApplication::setActiveWindow(nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(nullptr));
    QApplication::setActiveWindow(main);
    QTRY_COMPARE(QApplication::activeWindow(), main);
    QCOMPARE(activated.count(), 2);
}

namespace {

// What a control reported: the codes of its mouse releases and its clicks.
struct Reports
{
    // The code of each mouseUp, in the order reported.
    QList<int> ups;
    int clicks = 0;
};

// A window holding one graphical button or label, made clickable or not.
struct ClickFixture
{
    QWidget window;
    QWidget *control = nullptr;
    Reports reports;

    // label picks a Label or a GraphicalButton; clicks is a KeyClicks value, or -1 to leave the
    // control as it was made.
    ClickFixture(bool label, int clicks)
    {
        window.resize(200, 100);
        if (label) {
            auto *l = new common::Label(QStringLiteral("中級"), &window);
            // Both kinds of control feed the same Reports, so each test reads one structure
            // whatever the control.
            QObject::connect(l, &common::Label::mouseUp, &window, [this](int code, QPoint) { reports.ups << code; });
            QObject::connect(l, &common::Label::clicked, &window, [this] { ++reports.clicks; });
            control = l;
        } else {
            auto *b = new common::GraphicalButton(QStringLiteral("開始"), &window);
            QObject::connect(b, &common::GraphicalButton::mouseUp, &window,
                             [this](int code, QPoint) { reports.ups << code; });
            QObject::connect(b, &QPushButton::clicked, &window, [this] { ++reports.clicks; });
            control = b;
        }
        control->setGeometry(10, 10, 100, 60);
        // Only here does the control get its accessible name and its key handling.
        if (clicks >= 0)
            common::makeClickable(control, QStringLiteral("名前"), common::KeyClicks(clicks));
    }
};

} // namespace

void TestUi::keysClickAsMouse_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<int>("clicks"); // KeyClicks, or -1: not made clickable
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("ups");
    QTest::addColumn<int>("clicked");
    // Left lets keys stand for the left button only; LeftAndRight also lets the menu keys stand
    // for the right.
    const int left = int(common::KeyClicks::Left);
    const int both = int(common::KeyClicks::LeftAndRight);
    // A default-made Qt::KeyboardModifiers is empty: no modifier.
    const Qt::KeyboardModifiers none;
    // A graphical button answers Space, Return and keypad Enter as a left click (code 1 and one
    // click) even when it was not made clickable; Ctrl with Return does nothing.
    QTest::newRow("button space") << false << -1 << int(Qt::Key_Space) << none << QList<int>{1} << 1;
    QTest::newRow("button return") << false << -1 << int(Qt::Key_Return) << none << QList<int>{1} << 1;
    QTest::newRow("button keypad enter") << false << -1 << int(Qt::Key_Enter)
                                         << Qt::KeyboardModifiers(Qt::KeypadModifier) << QList<int>{1} << 1;
    QTest::newRow("button ctrl+return") << false << -1 << int(Qt::Key_Return)
                                        << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<int>{} << 0;
    // The Menu key and Shift+F10 report code 2 with no click, and only under LeftAndRight; F10
    // alone does nothing.
    QTest::newRow("button menu, left only") << false << -1 << int(Qt::Key_Menu) << none << QList<int>{} << 0;
    QTest::newRow("button menu") << false << both << int(Qt::Key_Menu) << none << QList<int>{2} << 0;
    QTest::newRow("button shift+f10") << false << both << int(Qt::Key_F10)
                                      << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{2} << 0;
    QTest::newRow("button f10") << false << both << int(Qt::Key_F10) << none << QList<int>{} << 0;
    QTest::newRow("label space") << true << left << int(Qt::Key_Space) << none << QList<int>{1} << 1;
    QTest::newRow("label return") << true << left << int(Qt::Key_Return) << none << QList<int>{1} << 1;
    QTest::newRow("label menu, left only") << true << left << int(Qt::Key_Menu) << none << QList<int>{} << 0;
    QTest::newRow("label shift+f10") << true << both << int(Qt::Key_F10)
                                     << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{2} << 0;
    // A label that was not made clickable ignores keys.
    QTest::newRow("plain label") << true << -1 << int(Qt::Key_Space) << none << QList<int>{} << 0;
}

void TestUi::keysClickAsMouse()
{
    QFETCH(bool, label);
    QFETCH(int, clicks);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, ups);
    QFETCH(int, clicked);
    ClickFixture f(label, clicks);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Buttons and clickable labels must take the focus by Tab; a plain label is not checked.
    if (clicks >= 0 || !label)
        QCOMPARE(f.control->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key(key), modifiers);
    QCOMPARE(f.reports.ups, ups);
    QCOMPARE(f.reports.clicks, clicked);
}

void TestUi::pressActions_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("ups");
    QTest::addColumn<int>("clicked");
    const int left = int(common::KeyClicks::Left);
    const int both = int(common::KeyClicks::LeftAndRight);
    const QString press = QAccessibleActionInterface::pressAction();
    const QString menu = QAccessibleActionInterface::showMenuAction();
    QTest::newRow("button press") << false << left << press << QList<int>{1} << 1;
    QTest::newRow("button menu") << false << both << menu << QList<int>{2} << 0;
    QTest::newRow("label press") << true << left << press << QList<int>{1} << 1;
    QTest::newRow("label menu") << true << both << menu << QList<int>{2} << 0;
    QTest::newRow("label menu, left only") << true << left << menu << QList<int>{} << 0;
}

void TestUi::pressActions()
{
    QFETCH(bool, label);
    QFETCH(int, clicks);
    QFETCH(QString, action);
    QFETCH(QList<int>, ups);
    QFETCH(int, clicked);
    ClickFixture f(label, clicks);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.control);
    QVERIFY(iface);
    // Both kinds of control present themselves as buttons, with the name given to makeClickable.
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("名前"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    // Every clickable control offers the press action; the menu action is offered only under
    // LeftAndRight.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()),
             clicks == int(common::KeyClicks::LeftAndRight));
    // The action returns at once; the click follows on the event loop's
    // next turn.
    actions->doAction(action);
    QVERIFY(f.reports.ups.isEmpty());
    QTRY_COMPARE(f.reports.ups, ups);
    QCOMPARE(f.reports.clicks, clicked);
    // A disabled control does nothing, nor one disabled before its turn.
    f.control->setEnabled(false);
    actions->doAction(action);
    QTest::qWait(20);
    QCOMPARE(f.reports.ups, ups);
    f.control->setEnabled(true);
    actions->doAction(action);
    // Disabled after the action is asked for but before its turn comes, the control still does
    // nothing.
    f.control->setEnabled(false);
    QTest::qWait(20);
    QCOMPARE(f.reports.ups, ups);
}

void TestUi::pressActionDoesNotWaitForAModalBox()
{
    // A button whose click opens a modal message box, as the make-10
    // window's search does with digits it cannot search.
    QWidget window;
    auto *button = new common::GraphicalButton(QStringLiteral("検索"), &window);
    common::makeClickable(button, QStringLiteral("検索"));
    bool boxClosed = false;
    // The handler blocks inside the modal box until it closes, so boxClosed is set only after the
    // box is gone.
    connect(button, &QPushButton::clicked, &window, [&window, &boxClosed] {
        common::messageBox(&window, QStringLiteral("Brenquist"), QStringLiteral("４桁の数字のみサポートしています"));
        boxClosed = true;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The box is closed as a user would, once it shows.
    bool boxShown = false;
    // Every 20 ms the timer closes whatever modal widget is active, as a user would; it also fires
    // inside the box's own event loop.
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, &window, [&boxShown] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxShown = true;
            box->close();
        }
    });
    user.start();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QElapsedTimer clock;
    clock.start();
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The call returns within 500 ms and before the box opens, so a screen reader calling it is
    // not held in the modal loop.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!boxShown);
    // The box opens on the next turn and waits for the user, not the
    // screen reader.
    QTRY_VERIFY(boxClosed);
    QVERIFY(boxShown);
}

namespace {

// Whether the dotted focus rectangle runs along the top inside `control`
// (a label draws it one pixel in, a graphical button inside its bevel).
bool showsDottedMark(QWidget *control)
{
    const QImage image = control->grab().toImage();
    // Rows 1 to 3 cover both places the mark is drawn; starting four pixels in from each side
    // leaves out the corners.
    for (int y = 1; y <= 3; ++y) {
        int dark = 0;
        for (int x = 4; x < image.width() - 4; ++x)
            dark += qGray(image.pixel(x, y)) < 64;
        // A row counts as marked when more than a quarter of the scanned pixels are dark (grey
        // below 64): for an 80-pixel control, more than 18 of 72.
        if (dark > (image.width() - 8) / 4)
            return true;
    }
    return false;
}

} // namespace

void TestUi::focusMarkOnlyAfterKeyboard()
{
    QWidget window;
    window.resize(200, 100);
    auto *first = new common::Label(QString(), &window);
    auto *second = new common::GraphicalButton(QString(), &window);
    for (QWidget *control : {static_cast<QWidget *>(first), static_cast<QWidget *>(second)}) {
        control->resize(80, 30);
        common::makeClickable(control, QStringLiteral("名前"));
    }
    // White grounds on both controls leave only the mark dark along the top rows.
    first->setOpaque(Qt::white);
    second->move(100, 0);
    second->setBackColor(Qt::white);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(0); // labels take the focus from the event loop's first turn

    // Given the focus by the program, or by a click: no mark.
    first->setFocus(Qt::OtherFocusReason);
    QVERIFY(first->hasFocus());
    QVERIFY(!showsDottedMark(first));
    QTest::mouseClick(second, Qt::LeftButton);
    second->setFocus(Qt::MouseFocusReason);
    QVERIFY(!showsDottedMark(second));

    // Once the keyboard has been used, the control with the focus shows it.
    QTest::keyClick(second, Qt::Key_Tab);
    QTRY_VERIFY(first->hasFocus());
    QVERIFY(showsDottedMark(first));
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    QVERIFY(showsDottedMark(second));

    // A key on a control counts as the keyboard too.
    QWidget other;
    auto *label = new common::Label(QString(), &other);
    label->resize(80, 30);
    label->setOpaque(Qt::white);
    common::makeClickable(label, QStringLiteral("名前"));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::qWait(0);
    label->setFocus(Qt::OtherFocusReason);
    QVERIFY(!showsDottedMark(label));
    QTest::keyClick(label, Qt::Key_Space);
    QVERIFY(showsDottedMark(label));
}

void TestUi::keptInside_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    // A 640 × 512 screen.
    const QRect screen(0, 0, 640, 512);
    // A frame inside the area keeps its place; one that sticks out moves back by its overhang, on
    // that axis only.
    QTest::newRow("inside: stays") << screen << QRect(236, 10, 321, 250) << QPoint(236, 10);
    QTest::newRow("touching the edges: stays") << screen << QRect(0, 262, 640, 250) << QPoint(0, 262);
    // 327 + 250 = 577 overhangs 512 by 65, so y becomes 262; in the next row 600 + 100 = 700
    // overhangs 640 by 60, so x becomes 540.
    QTest::newRow("below: up only") << screen << QRect(236, 327, 321, 250) << QPoint(236, 262);
    QTest::newRow("right: left only") << screen << QRect(600, 10, 100, 100) << QPoint(540, 10);
    QTest::newRow("above and left") << screen << QRect(-5, -8, 100, 100) << QPoint(0, 0);
    // A frame larger than the area goes to the area's top left corner.
    QTest::newRow("larger: top left corner inside") << screen << QRect(100, 100, 700, 600) << QPoint(0, 0);
    // The area starts below a 30-pixel panel, so a frame at y 0 moves down to 30.
    QTest::newRow("under a panel") << QRect(0, 30, 640, 482) << QRect(10, 0, 100, 100) << QPoint(10, 30);
    // The area spans 1280..2304 across and 0..768 down: 2200 + 200 overhangs by 96, giving 2104,
    // and 700 + 100 overhangs by 32, giving 668.
    QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QRect(2200, 700, 200, 100)
                                   << QPoint(2104, 668);
}

void TestUi::keptInside()
{
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    QCOMPARE(common::keptInside(area, frame), placed);
}

void TestUi::windowRoles()
{
    QWidget frame;
    frame.setWindowTitle(QStringLiteral("メニュー"));
    // The Frame role shows as QAccessible::Window and the Dialog role as Dialog, named by the
    // window title.
    common::setAccessibleWindowRole(&frame, common::WindowRole::Frame);
    QWidget dialog;
    dialog.setWindowTitle(QStringLiteral("説明"));
    common::setAccessibleWindowRole(&dialog, common::WindowRole::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(&frame)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), QStringLiteral("説明"));
}

void TestUi::escapeCloses()
{
    // Through the window's close control.
    QWidget viewer;
    int closeControl = 0;
    // Escape pressed in a child line edit still reaches the window's handler, which runs exactly
    // once and whose close hides the window.
    common::closeOnEscape(&viewer, [&] {
        ++closeControl;
        viewer.close();
    });
    auto *box = new QLineEdit(&viewer);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(closeControl, 1);
    QVERIFY(!viewer.isVisible());

    // Without one, as the close box does.
    QWidget plain;
    // Without a handler, Escape closes the window itself.
    common::closeOnEscape(&plain);
    plain.show();
    QVERIFY(QTest::qWaitForWindowActive(&plain));
    QTest::keyClick(&plain, Qt::Key_Escape);
    QVERIFY(!plain.isVisible());
}

void TestUi::forcedTextUnderDarkPalette_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("background");
    QTest::newRow("label on a window's colour") << QStringLiteral("window") << common::rgb(0x80FFFF);
    QTest::newRow("opaque label") << QStringLiteral("opaque") << common::rgb(0xC0C0FF);
    QTest::newRow("text box") << QStringLiteral("box") << common::rgb(0xA0FB82);
}

void TestUi::forcedTextUnderDarkPalette()
{
    QFETCH(QString, kind);
    QFETCH(QColor, background);
    // A dark desktop: light text on dark grounds.
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    QApplication::setPalette(dark);

    QWidget window;
    window.resize(200, 60);
    QWidget *control = nullptr;
    // Four solid squares give far more than the 50 dark pixels that the check at the end needs.
    const QString text = QStringLiteral("■■■■");
    // Three grounds: a label on the window's own colour, an opaque label, and a frameless line
    // edit with its base colour set.
    if (kind == QLatin1String("window")) {
        common::setBackColor(&window, background);
        control = new common::Label(text, &window);
    } else if (kind == QLatin1String("opaque")) {
        auto *label = new common::Label(text, &window);
        label->setOpaque(background);
        control = label;
    } else {
        auto *box = new QLineEdit(text, &window);
        box->setFrame(false);
        common::setBaseColor(box, background);
        control = box;
    }
    control->setFont(common::windowFont(common::kProportionalGothicFace, 12));
    control->setGeometry(10, 10, 180, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every pixel is the background or darker than it: the text is dark.
    QVERIFY(ink::darkLetters(control->grab().toImage(), control->rect(), background.rgb()) > 50);
}

// QTEST_MAIN makes a full QApplication, since these tests build and show widgets.
QTEST_MAIN(TestUi)
#include "tst_ui.moc"
