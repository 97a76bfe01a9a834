/*
 * Builds the service-time calculator window under the control names Label1 to Label4, Text1 and
 * Cmd1 to cmd4. Each event is routed to a handler that passes the typed text to the Calculation
 * and redraws the window from it. Every control is placed in twips. The result figure Label4 sits
 * hidden over Text1 and cmd4 hidden over Cmd3, and showStage swaps them in once the result stage
 * is reached. Typing updates which buttons may be pressed, each entry clears and refocuses the
 * box, and reactivating the window returns the focus to the box while the box is shown.
 */
#include "form13.h"

#include "common/ui/activation.h"
#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/textfit.h"
#include "common/ui/units.h"

#include <QIcon>

#include <utility>

namespace hobrenzel {

namespace {

constexpr const common::FontFace &kPromptFace = common::kHeadingGothicFace;
constexpr const common::FontFace &kBoxFace = common::kProportionalGothicFace;

constexpr unsigned kWindowColour = 0xFFC080;
constexpr unsigned kTextColour = 0x0000FF;
constexpr unsigned kBoxColour = 0xFFFFC0;

// Button size in twips, shared by all four.
constexpr int kButtonWidth = 732;
constexpr int kButtonHeight = 492;

// The result figure's size in the window's design; a longer figure is drawn
// smaller so that it is read whole.
QFont resultFont()
{
    return common::windowFont(kBoxFace, 22.8);
}

common::Label *promptLabel(const QString &caption, const common::FontFace &face, double points, QWidget *parent)
{
    auto *label = new common::Label(caption, parent);
    label->setTransparent();
    label->setForeColor(common::rgb(kTextColour));
    label->setFont(common::windowFont(face, points, true));
    return label;
}

common::GraphicalButton *commandButton(const QString &caption, unsigned colour, int x, QWidget *parent)
{
    auto *button = new common::GraphicalButton(caption, parent);
    button->setBackColor(common::rgb(colour));
    button->setFont(common::windowFont(kBoxFace, 10.8, true));
    // Neither default nor cancel button: Enter in the box and Esc do nothing
    // here (Space or Enter presses only the button that has the focus).
    button->setAutoDefault(false);
    button->setDefault(false);
    common::placeTwips(button, x, 1440, kButtonWidth, kButtonHeight);
    return button;
}

} // namespace

Form13::Form13(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/servicetime/icon.png")));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(kWindowColour));
    common::resizeTwips(this, 3624, 2184);
    move(common::px(4296), common::px(5088));

    // Label1 takes the first stage's prompt, and Label2 below its unit, from the freshly
    // constructed calculation, before any stage has been shown.
    Label1 = promptLabel(m_calculation.prompt(), kPromptFace, 12, this);
    common::placeTwips(Label1, 480, 240, 2895, 375);
    Label3 = promptLabel(QString(), kPromptFace, 12, this);
    common::placeTwips(Label3, 240, 840, 735, 375);

    Text1 = new QLineEdit(this);
    common::setBaseColor(Text1, common::rgb(kBoxColour));
    common::setTextColor(Text1, Qt::black);
    Text1->setFont(common::windowFont(kBoxFace, 19.8, true));
    common::placeTwips(Text1, 1080, 720, 1212, 528);
    // Amounts are read as plain half-width digits.
    common::switchInputMethodOff(Text1);

    Label4 = new common::Label(QString(), this);
    Label4->setOpaque(common::rgb(kBoxColour));
    Label4->setBorder(common::Label::Border::FixedSingle);
    Label4->setFont(resultFont());
    common::placeTwips(Label4, 1080, 720, 1350, 495);
    // Label4 starts hidden in the box's place; showStage reveals it only in the result stage.
    Label4->hide();

    Label2 = promptLabel(m_calculation.unit(), kBoxFace, 14.4, this);
    common::placeTwips(Label2, 2520, 840, 855, 375);

    Cmd1 = commandButton(QStringLiteral("入力"), 0xFF8080, 360, this);
    Cmd2 = commandButton(m_calculation.minutesButtonCaption(), 0xFF8000, 1440, this);
    Cmd3 = commandButton(QStringLiteral("計算"), 0xFF00FF, 2520, this);
    // cmd4 shares Cmd3's position and is hidden by Form_Load until the total is shown.
    cmd4 = commandButton(QStringLiteral("終了"), 0xFF00FF, 2520, this);

    // The control names, for anyone inspecting the running window.
    const std::pair<QWidget *, const char *> names[] = {
        {Label1, "Label1"}, {Label3, "Label3"}, {Text1, "Text1"}, {Label4, "Label4"}, {Label2, "Label2"},
        {Cmd1, "Cmd1"}, {Cmd2, "Cmd2"}, {Cmd3, "Cmd3"}, {cmd4, "cmd4"}};
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));

    // A screen reader names the box after the prompt above it, which says
    // what to type in each stage.
    Label1->setBuddy(Text1);

    // Text1_Change is not called here: in the hours stage both buttons are enabled for an empty
    // box, which matches their initial state.
    connect(Text1, &QLineEdit::textChanged, this, &Form13::Text1_Change);
    connect(Cmd1, &QPushButton::clicked, this, &Form13::Cmd1_Click);
    connect(Cmd2, &QPushButton::clicked, this, &Form13::Cmd2_Click);
    connect(Cmd3, &QPushButton::clicked, this, &Form13::Cmd3_Click);
    connect(cmd4, &QPushButton::clicked, this, &Form13::cmd4_Click);
    // The watcher is a child of the window and is destroyed with it.
    auto *activation = new common::ActivationWatcher(this);
    connect(activation, &common::ActivationWatcher::activated, this, &Form13::Form_Activate);

    Text1->setFocus();
    Form_Load();
}

void Form13::Form_Load()
{
    m_calculation = Calculation();
    cmd4->hide();
}

void Form13::Form_Activate()
{
    if (Text1->isVisible())
        Text1->setFocus();
}

void Form13::Text1_Change()
{
    const bool empty = Text1->text().isEmpty();
    Cmd2->setEnabled(m_calculation.minutesButtonEnabled(empty));
    Cmd3->setEnabled(m_calculation.calculateEnabled(empty));
}

void Form13::Cmd1_Click()
{
    common::switchInputMethodOff(Text1);
    m_calculation.enterHours(Text1->text());
    clearBox();
}

void Form13::Cmd2_Click()
{
    // Pressing 分 with an empty box adds 0 minutes and only switches the stage.
    m_calculation.enterMinutes(Text1->text());
    showStage();
    clearBox();
}

void Form13::Cmd3_Click()
{
    m_calculation.calculate();
    // The box is not cleared here; showStage hides it along with Cmd2 and Cmd3.
    showStage();
}

void Form13::cmd4_Click()
{
    close();
}

void Form13::showStage()
{
    Label1->setText(m_calculation.prompt());
    Label2->setText(m_calculation.unit());
    Label3->setText(m_calculation.totalWord());
    Cmd2->setText(m_calculation.minutesButtonCaption());
    // The hours button stays visible only in the hours stage, so it disappears after the first 分
    // press.
    Cmd1->setVisible(m_calculation.hoursButtonShown());
    // In the hours and minutes stages nothing more changes; the rest runs only in the result
    // stage.
    if (m_calculation.inputShown())
        return;
    // The figure takes the box's place and 終了 that of 計算.
    Text1->hide();
    Cmd2->hide();
    Cmd3->hide();
    Label4->setText(m_calculation.figure());
    // The figure is set before fitFont, which starts from the design size and shrinks it for a
    // long figure so that Label4 shows it whole.
    common::fitFont(Label4, resultFont());
    Label4->show();
    cmd4->show();
}

void Form13::clearBox()
{
    // Clearing a non-empty box emits textChanged, which runs Text1_Change and sets the buttons for
    // an empty box.
    Text1->clear();
    Text1->setFocus();
}

} // namespace hobrenzel
