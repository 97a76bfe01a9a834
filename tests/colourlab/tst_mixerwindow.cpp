// The mixer window: scroll bars and their change handlers, the swatches and
// the "no change, no handler" rule, the pointer step with its hex text and
// dots, and the double-click that opens the picker. Colours are read from
// the grabbed window.

#include "colourlab/colourlabwindows.h"
#include "colourlab/mixerwindow.h"
#include "colourlab/pickerwindow.h"
#include "guihelpers.h"

#include "common/accessibility.h"
#include "common/ui/frame.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <array>
#include <memory>

using namespace veskalind;
using testgui::shownColour;
using testgui::showsColour;

namespace {

// A point of the window's own surface, clear of every control.
constexpr QPoint kOpenSpot(40, 40);

// Builds the style option a scroll bar would be painted with and asks the bar's own style where
// one sub-control lies. Clicks then land on the arrow, track or thumb for whatever style is in
// use, with no pixel offsets hard-coded.
QRect subControlRect(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    // initFrom does not put the orientation into the state flags, so the horizontal flag is added
    // by hand. It is added on every call, so the rectangles returned hold only for horizontal bars
    // such as the mixer's.
    opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

} // namespace

// init builds a fresh set of windows for each test, so bar positions, drawn dots or an open picker
// left by one test never carry into the next.
class TestMixerWindow final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void userMovesBar_data();
    void userMovesBar();
    void thumbDragChangesAtItsEnd();
    void fullRedShowsFFInCyan();
    void swatches_data();
    void swatches();
    void sameSwatchAgainRunsNoHandler();
    void dots_data();
    void dots();
    void dotsWipedByNextColour();
    void pointerOffTheSurface_data();
    void pointerOffTheSurface();
    void doubleClickOpensPicker();
    void accessibilityTree_data();
    void accessibilityTree();
    void barsByKeys_data();
    void barsByKeys();
    void mixerByKeyboardAlone();

private:
    MixerWindow *mixer() const { return m_windows->mixer(); }
    // Indices 0, 1 and 2 are the red, green and blue bars and their value labels, as the label
    // colours checked in startState show; swatches run from 0 to 11.
    QScrollBar *bar(int i) const { return mixer()->colourBars.at(i); }
    common::Label *valueLabel(int i) const { return mixer()->valueLabels.at(i); }
    common::Label *swatch(int i) const { return mixer()->swatches.at(i); }

    // Owns every window of the test; resetting it in cleanup destroys them before the next init
    // creates new ones.
    std::unique_ptr<ColourLabWindows> m_windows;
};

void TestMixerWindow::init()
{
    m_windows = std::make_unique<ColourLabWindows>();
    // Colours are read from the grabbed window, so no test may start before the mixer is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->showMixer()));
}

void TestMixerWindow::cleanup()
{
    m_windows.reset();
    // Clears any message sink a test installed, so later tests see no capture left over.
    common::setMessageBoxSink({});
}

// At start the bars stand at 1, 1 and 0, yet every label reads 0 and the surface is black. These
// bar values are the baseline that the change counts in swatches and barsByKeys are measured
// against.
void TestMixerWindow::startState()
{
    QCOMPARE(mixer()->windowTitle(), u"Veskalind"_qs);
    QCOMPARE(mixer()->size(), QSize(315, 219));
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(Qt::black));
    QCOMPARE(bar(0)->value(), 1);
    QCOMPARE(bar(1)->value(), 1);
    QCOMPARE(bar(2)->value(), 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bar(i)->minimum(), 0);
        QCOMPARE(bar(i)->maximum(), 255);
        QCOMPARE(bar(i)->pageStep(), 17);
        QCOMPARE(valueLabel(i)->text(), u"0"_qs);
    }
    // The hex label stays empty until the pointer step has run over the surface.
    QCOMPARE(mixer()->colourNumberLabel->text(), QString());
    // The value labels in their own colours.
    QCOMPARE(shownColour(valueLabel(0), QPoint(2, 2)), QColor(0xFF, 0, 0));
    QCOMPARE(shownColour(valueLabel(1), QPoint(2, 2)), QColor(0, 0xFF, 0));
    QCOMPARE(shownColour(valueLabel(2), QPoint(2, 2)), QColor(0, 0, 0xFF));
}

// Each row starts from the bars' start values. One arrow step from 1 gives 2 or 0, and a track
// click adds the page step of 17, so green goes from 1 to 18 and blue from 0 to 17. The other
// channels are expected as 0 in the colour, not the 1 their bars stand at.
void TestMixerWindow::userMovesBar_data()
{
    QTest::addColumn<int>("barIndex");
    QTest::addColumn<int>("part"); // QStyle::SubControl
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("red right arrow") << 0 << int(QStyle::SC_ScrollBarAddLine) << 2 << QColor(2, 0, 0);
    QTest::newRow("red left arrow") << 0 << int(QStyle::SC_ScrollBarSubLine) << 0 << QColor(0, 0, 0);
    QTest::newRow("green track right") << 1 << int(QStyle::SC_ScrollBarAddPage) << 18 << QColor(0, 18, 0);
    QTest::newRow("blue track right") << 2 << int(QStyle::SC_ScrollBarAddPage) << 17 << QColor(0, 0, 17);
    QTest::newRow("blue right arrow") << 2 << int(QStyle::SC_ScrollBarAddLine) << 1 << QColor(0, 0, 1);
}

void TestMixerWindow::userMovesBar()
{
    QFETCH(int, barIndex);
    QFETCH(int, part);
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QScrollBar *b = bar(barIndex);
    const QRect r = subControlRect(b, QStyle::SubControl(part));
    // A style that hides a part gives an empty rectangle, and a click at its centre would test
    // nothing.
    QVERIFY(!r.isEmpty());
    QTest::mouseClick(b, Qt::LeftButton, {}, r.center());
    QCOMPARE(b->value(), value);
    QCOMPARE(valueLabel(barIndex)->text(), QString::number(value));
    QCOMPARE(shownColour(mixer(), kOpenSpot), colour);
}

void TestMixerWindow::thumbDragChangesAtItsEnd()
{
    QScrollBar *b = bar(0);
    QSignalSpy changes(b, &QScrollBar::valueChanged);
    const QPoint from = subControlRect(b, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = subControlRect(b, QStyle::SC_ScrollBarGroove);
    // Keeping the thumb's height makes the drag purely horizontal. The groove centre lies near the
    // middle of 0 to 255, hence a slider position above 100 and a final value between 100 and 160.
    const QPoint to(groove.center().x(), from.y());

    QTest::mousePress(b, Qt::LeftButton, {}, from);
    testgui::moveWithButtons(b, QPointF((from.x() + to.x()) / 2.0, from.y()), Qt::LeftButton);
    testgui::moveWithButtons(b, to, Qt::LeftButton);
    // While the thumb moves the colour and the label stay.
    QVERIFY(b->sliderPosition() > 100);
    // No valueChanged while the thumb moves means the bar does not track. The value, the label and
    // the colour all wait for the release.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(valueLabel(0)->text(), u"0"_qs);
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(Qt::black));

    QTest::mouseRelease(b, Qt::LeftButton, {}, to);
    // A whole drag gives exactly one change, at the release.
    QCOMPARE(changes.count(), 1);
    const int red = b->value();
    QVERIFY(red > 100 && red < 160);
    QCOMPARE(valueLabel(0)->text(), QString::number(red));
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(red, 0, 0));
}

void TestMixerWindow::fullRedShowsFFInCyan()
{
    // End jumps the bar to its maximum of 255.
    QTest::keyClick(bar(0), Qt::Key_End);
    QCOMPARE(bar(0)->value(), 255);
    QCOMPARE(valueLabel(0)->text(), u"255"_qs);
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(0xFF, 0, 0));

    testgui::pointAt(mixer(), kOpenSpot);
    // The hex text is red + 256·green + 65536·blue in upper-case hex with no leading zeros, so
    // (255, 0, 0) gives "FF". It is drawn in the inverse of the surface colour, and 255 minus each
    // channel of pure red is cyan.
    QCOMPARE(mixer()->colourNumberLabel->text(), u"FF"_qs);
    QVERIFY(showsColour(mixer()->colourNumberLabel, QColor(0x00, 0xFF, 0xFF)));
    // Moving without a button draws nothing.
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(0xFF, 0, 0));
}

void TestMixerWindow::swatches_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    // The twelve colours in swatch order. Each row is named after the swatch counted from 1 and
    // the colour's name.
    const std::array<QColor, 12> colours{QColor(0, 0, 0),       QColor(0, 0, 255),     QColor(0, 255, 0),
                                         QColor(0, 255, 255),   QColor(255, 0, 0),     QColor(255, 0, 255),
                                         QColor(255, 255, 0),   QColor(255, 255, 255), QColor(255, 125, 150),
                                         QColor(150, 125, 255), QColor(0, 125, 0),     QColor(255, 150, 125)};
    for (int i = 0; i < 12; ++i)
        QTest::addRow("swatch %d %s", i + 1, qPrintable(colours[i].name())) << i << colours[i];
}

void TestMixerWindow::swatches()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    common::Label *clicked = swatch(index);
    // Each swatch is painted in the very colour it sets.
    QCOMPARE(shownColour(clicked, QPoint(clicked->width() / 2, clicked->height() / 2)), colour);

    // One spy per bar, made before the click, so every bar's valueChanged is counted on its own.
    std::array<std::unique_ptr<QSignalSpy>, 3> spies;
    for (int i = 0; i < 3; ++i)
        spies[i] = std::make_unique<QSignalSpy>(bar(i), &QScrollBar::valueChanged);
    // The bar values from startState, to tell which bars a swatch really moves.
    const std::array<int, 3> start{1, 1, 0};
    const std::array<int, 3> target{colour.red(), colour.green(), colour.blue()};

    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(shownColour(mixer(), kOpenSpot), colour);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bar(i)->value(), target[i]);
        // A bar that already stood there runs no handler, and its label
        // keeps its text.
        QCOMPARE(spies[i]->count(), start[i] != target[i] ? 1 : 0);
        // For the black swatch, red and green move from 1 to 0 and each emits once. Blue already
        // stands at 0, so it emits nothing and its label keeps the start-time "0".
        QCOMPARE(valueLabel(i)->text(), start[i] != target[i] ? QString::number(target[i]) : u"0"_qs);
    }
}

void TestMixerWindow::sameSwatchAgainRunsNoHandler()
{
    // Swatch 10 is (150, 125, 255), which is 0x96, 0x7D, 0xFF.
    QTest::mouseClick(swatch(9), Qt::LeftButton);
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(0x96, 0x7D, 0xFF));
    // A move with the left button held draws a dot in the inverse colour: 255 − 0x96, 255 − 0x7D
    // and 255 − 0xFF = 0.
    testgui::moveWithButtons(mixer(), kOpenSpot, Qt::LeftButton);
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(255 - 0x96, 255 - 0x7D, 0));

    // Red and blue already stand at 150 and 255, so a second click on the same swatch must emit
    // nothing on either. Green is not spied.
    QSignalSpy red(bar(0), &QScrollBar::valueChanged);
    QSignalSpy blue(bar(2), &QScrollBar::valueChanged);
    QTest::mouseClick(swatch(9), Qt::LeftButton);
    QCOMPARE(red.count(), 0);
    QCOMPARE(blue.count(), 0);
    // Setting the background colour clears the surface even when it is the same.
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(0x96, 0x7D, 0xFF));
}

// Only the left button held alone draws. An extra button, the right button alone or no button
// leaves the surface untouched. Rows alternate between the black swatch (index 0) and the pink one
// (index 8).
void TestMixerWindow::dots_data()
{
    QTest::addColumn<int>("swatchIndex");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("left on black") << 0 << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("left on pink") << 8 << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("left and right") << 0 << (Qt::LeftButton | Qt::RightButton) << false;
    QTest::newRow("left and middle") << 8 << (Qt::LeftButton | Qt::MiddleButton) << false;
    QTest::newRow("right alone") << 0 << Qt::MouseButtons(Qt::RightButton) << false;
    QTest::newRow("no button") << 8 << Qt::MouseButtons() << false;
}

void TestMixerWindow::dots()
{
    QFETCH(int, swatchIndex);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(bool, drawn);
    QTest::mouseClick(swatch(swatchIndex), Qt::LeftButton);
    const QColor back = shownColour(mixer(), kOpenSpot);
    // The dot colour is the inverse of the background, so a dot on black is white.
    const QColor inverse(255 - back.red(), 255 - back.green(), 255 - back.blue());

    // The points lie 15 pixels apart. Each is checked at the centre, two pixels out (inside the
    // dot) and three pixels out (background).
    const QList<QPoint> trail{QPoint(30, 30), QPoint(45, 30), QPoint(60, 40)};
    for (const QPoint &p : trail)
        testgui::moveWithButtons(mixer(), p, buttons);
    for (const QPoint &p : trail) {
        const QColor expected = drawn ? inverse : back;
        QCOMPARE(shownColour(mixer(), p), expected);
        // Five pixels across: two either side of the pointer, not three.
        QCOMPARE(shownColour(mixer(), p + QPoint(2, 0)), expected);
        QCOMPARE(shownColour(mixer(), p + QPoint(0, -2)), expected);
        QCOMPARE(shownColour(mixer(), p + QPoint(-3, 0)), back);
        QCOMPARE(shownColour(mixer(), p + QPoint(0, 3)), back);
    }
    // x 38 is 8 pixels from the first dot and 7 from the second, beyond the 2-pixel reach of
    // either, so no line is drawn between reported positions.
    QCOMPARE(shownColour(mixer(), QPoint(38, 30)), back);
    // The hex label is drawn in the inverse of the background whether or not a dot was drawn.
    QVERIFY(showsColour(mixer()->colourNumberLabel, inverse));

    // The hex text is the surface colour under the pointer, dot included.
    testgui::pointAt(mixer(), trail[0]);
    // On pink (255, 125, 150) without a dot, 255 + 125·256 + 150·65536 = 0x967DFF gives "967DFF".
    // With a dot the spot reads its white inverse, "FFFFFF".
    const QColor under = drawn ? inverse : back;
    QCOMPARE(mixer()->colourNumberLabel->text(),
             QString::number(under.red() + 256 * under.green() + 65536 * under.blue(), 16).toUpper());
}

void TestMixerWindow::dotsWipedByNextColour()
{
    // From the black start a left-button move leaves a white dot at the spot.
    testgui::moveWithButtons(mixer(), kOpenSpot, Qt::LeftButton);
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(Qt::white));
    // Dots survive a repaint of the whole window.
    mixer()->repaint();
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(Qt::white));

    // One step of the blue arrow, from 0 to 1, runs the change handler. The handler refills the
    // surface with (0, 0, 1), and the dot goes with it.
    QTest::mouseClick(bar(2), Qt::LeftButton, {}, subControlRect(bar(2), QStyle::SC_ScrollBarAddLine).center());
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(0, 0, 1));
}

void TestMixerWindow::pointerOffTheSurface_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("the large label") << "colourNumberLabel";
    QTest::newRow("the scroll bar frame") << "barFrame";
    QTest::newRow("the swatch frame") << "swatchFrame";
}

void TestMixerWindow::pointerOffTheSurface()
{
    QFETCH(QString, control);
    // Maps the row's name to the mixer member. Any name other than the first two falls through to
    // the swatch frame.
    QWidget *w = control == u"colourNumberLabel" ? static_cast<QWidget *>(mixer()->colourNumberLabel)
        : control == u"barFrame"                 ? static_cast<QWidget *>(mixer()->barFrame)
                                                 : static_cast<QWidget *>(mixer()->swatchFrame);
    // Swatch 8 is white, so the label reads "FFFFFF". The blue swatch then turns the surface to
    // (0, 0, 255), which would read "FF0000" if the window's pointer step ran over the control.
    QTest::mouseClick(swatch(7), Qt::LeftButton);
    testgui::pointAt(mixer(), kOpenSpot);
    QCOMPARE(mixer()->colourNumberLabel->text(), u"FFFFFF"_qs);
    QTest::mouseClick(swatch(1), Qt::LeftButton);
    // Over a control the window's own pointer step does not run (it would
    // read the new blue), nor does a double-click open the picker.
    testgui::moveTo(w, QPoint(3, 3));
    QCOMPARE(mixer()->colourNumberLabel->text(), u"FFFFFF"_qs);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    // picker() returns null while no picker window is open.
    QVERIFY(!m_windows->picker());
}

void TestMixerWindow::doubleClickOpensPicker()
{
    // A double-click on the bare surface creates the picker and shows it.
    QTest::mouseDClick(mixer(), Qt::LeftButton, {}, kOpenSpot);
    QVERIFY(m_windows->picker());
    QVERIFY(m_windows->picker()->isVisible());
    QCOMPARE(m_windows->picker()->windowTitle(), u"Drubenor"_qs);
    // The mixer stays as it was.
    QVERIFY(mixer()->isVisible());
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(Qt::black));

    // A picker closed and opened again starts afresh.
    PickerWindow *first = m_windows->picker();
    first->close();
    QVERIFY(!m_windows->picker());
    QTest::mouseDClick(mixer(), Qt::LeftButton, {}, kOpenSpot);
    QVERIFY(m_windows->picker());
    QVERIFY(m_windows->picker()->isVisible());
}

void TestMixerWindow::accessibilityTree_data()
{
    QTest::addColumn<bool>("picker");
    QTest::newRow("mixer") << false;
    QTest::newRow("picker") << true;
}

// The picker row checks only the window. The mixer row also checks each bar's role and name, and
// each swatch's press action.
void TestMixerWindow::accessibilityTree()
{
    QFETCH(bool, picker);
    QWidget *window = picker ? static_cast<QWidget *>(&m_windows->showPicker()) : mixer();
    A11Y_VERIFY_WINDOW(window, picker ? QAccessible::Dialog : QAccessible::Window, QList<QWidget *>());
    if (picker)
        return;
    // The names are in bar order, red, green and blue, index for index.
    const QStringList barNames{u"赤"_qs, u"緑"_qs, u"青"_qs};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar(i));
        QCOMPARE(iface->role(), QAccessible::ScrollBar);
        QCOMPARE(iface->text(QAccessible::Name), barNames[i]);
    }
    QSet<QString> names;
    for (common::Label *s : mixer()->swatches) {
        QVERIFY(a11y::hasPress(s));
        names << QAccessible::queryAccessibleInterface(s)->text(QAccessible::Name);
    }
    // A set keeps no duplicates, so a size of 12 means no two swatches share a name.
    QCOMPARE(names.size(), 12); // each swatch after its own colour
    // The press action takes the swatch's colour, as a click does.
    QAccessible::queryAccessibleInterface(swatch(9))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE polls, so the check holds even if the press takes effect only after doAction
    // returns.
    QTRY_COMPARE(shownColour(mixer(), kOpenSpot), QColor(0x96, 0x7D, 0xFF));
}

// Every row starts from 1, 1 and 0. An arrow step gives 2 or 0, and Down steps up as Right does.
// Page Down adds 17 to reach 18, Page Up clamps 1 − 17 at 0, End gives 255, and Left at 0 stays at
// 0 with no signal.
void TestMixerWindow::barsByKeys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("red: right arrow steps up") << 0 << int(Qt::Key_Right) << 2;
    QTest::newRow("red: left arrow steps down") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("red: down arrow steps up") << 0 << int(Qt::Key_Down) << 2;
    QTest::newRow("green: page down as a track click") << 1 << int(Qt::Key_PageDown) << 18;
    QTest::newRow("green: page up as a track click") << 1 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("blue: end") << 2 << int(Qt::Key_End) << 255;
    QTest::newRow("blue: left arrow at 0 stays") << 2 << int(Qt::Key_Left) << 0;
}

void TestMixerWindow::barsByKeys()
{
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(int, value);
    // Key clicks reach the bar only once the window is active and can hold focus.
    QVERIFY(QTest::qWaitForWindowActive(mixer()));
    // Without Tab focus the keyboard-only path in mixerByKeyboardAlone could not reach the bar.
    QCOMPARE(bar(index)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    bar(index)->setFocus();
    QSignalSpy changes(bar(index), &QScrollBar::valueChanged);
    QTest::keyClick(bar(index), Qt::Key(key));
    QCOMPARE(bar(index)->value(), value);
    // The change handler ran as for a click: value label and window colour.
    const bool changed = value != std::array{1, 1, 0}[index];
    QCOMPARE(changes.count(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(valueLabel(index)->text(), QString::number(value));
        // The other channels are expected at 0, as in the click rows of userMovesBar.
        std::array<int, 3> rgb{0, 0, 0};
        rgb[index] = value;
        QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(rgb[0], rgb[1], rgb[2]));
    }
    // The focus shows on the bar: a dotted mark in black, gone with the focus.
    QVERIFY(showsColour(bar(index), QColor(Qt::black)));
    bar(index)->clearFocus();
    // With the focus gone no black pixel remains on the bar, which shows that the black found
    // before was the focus mark.
    QVERIFY(!showsColour(bar(index), QColor(Qt::black)));
}

void TestMixerWindow::mixerByKeyboardAlone()
{
    QVERIFY(QTest::qWaitForWindowActive(mixer()));
    // Tab walks the three bars and then the twelve swatches.
    QList<QWidget *> order;
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Fifteen presses: focus is recorded before each one, covering the three bars and the twelve
    // swatches, and the last press wraps round.
    for (int i = 0; i < 15; ++i) {
        order << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    QCOMPARE(order.mid(0, 3), (QList<QWidget *>{bar(0), bar(1), bar(2)}));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(order.at(3 + i), swatch(i));
    QCOMPARE(focus, bar(0)); // and round again

    // A swatch by Space, then the red bar by keys.
    swatch(4)->setFocus();
    // Space on a focused swatch acts as a click. Index 4 is pure red.
    QTest::keyClick(swatch(4), Qt::Key_Space);
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(255, 0, 0));
    bar(0)->setFocus();
    // Page Up moves the red bar down one page from 255, to 255 − 17 = 238. The change shows in
    // both the surface and the label.
    QTest::keyClick(bar(0), Qt::Key_PageUp);
    QCOMPARE(shownColour(mixer(), kOpenSpot), QColor(255 - 17, 0, 0));
    QCOMPARE(valueLabel(0)->text(), u"238"_qs);

    // Ctrl+O opens the picker, as a double-click does; Escape closes it.
    QTest::keyClick(bar(0), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(m_windows->picker());
    PickerWindow *picker = m_windows->picker();
    QVERIFY(QTest::qWaitForWindowActive(picker));
    // Escape goes to whatever holds focus in the active picker and closes it. After that, picker()
    // returns null.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_windows->picker());
}

QTEST_MAIN(TestMixerWindow)
#include "tst_mixerwindow.moc"
