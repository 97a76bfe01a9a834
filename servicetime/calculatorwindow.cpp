#include "calculatorwindow.h"

#include "apptitle.h"

#include "common/ui/activation.h"
#include "common/ui/announcement.h"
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

common::Label *transparentLabel(const QString &caption, const common::FontFace &face, double points, QWidget *parent)
{
    auto *label = new common::Label(caption, parent);
    label->setTransparent();
    label->setForeColor(common::rgb(kTextColour));
    label->setFont(common::windowFont(face, points, true));
    return label;
}

common::GraphicalButton *colouredButton(const QString &caption, unsigned colour, int x, QWidget *parent)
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

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(kAppTitle);
    setWindowIcon(common::suiteIcon(QStringLiteral(":/servicetime/icon.png")));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(kWindowColour));
    common::resizeTwips(this, 3624, 2184);
    move(common::px(4296), common::px(5088));

    promptLabel = transparentLabel(m_calculation.prompt(), kPromptFace, 12, this);
    common::placeTwips(promptLabel, 480, 240, 2895, 375);
    totalWordLabel = transparentLabel(QString(), kPromptFace, 12, this);
    common::placeTwips(totalWordLabel, 240, 840, 735, 375);

    amountBox = new QLineEdit(this);
    common::setBaseColor(amountBox, common::rgb(kBoxColour));
    common::setTextColor(amountBox, Qt::black);
    amountBox->setFont(common::windowFont(kBoxFace, 19.8, true));
    common::placeTwips(amountBox, 1080, 720, 1212, 528);
    // Amounts are read as plain half-width digits.
    common::switchInputMethodOff(amountBox);

    figureLabel = new common::Label(QString(), this);
    figureLabel->setOpaque(common::rgb(kBoxColour));
    figureLabel->setBorder(common::Label::Border::FixedSingle);
    figureLabel->setFont(resultFont());
    common::placeTwips(figureLabel, 1080, 720, 1350, 495);
    figureLabel->hide();

    unitLabel = transparentLabel(m_calculation.unit(), kBoxFace, 14.4, this);
    common::placeTwips(unitLabel, 2520, 840, 855, 375);

    hoursButton = colouredButton(QStringLiteral("入力"), 0xFF8080, 360, this);
    minutesButton = colouredButton(m_calculation.minutesButtonCaption(), 0xFF8000, 1440, this);
    calculateButton = colouredButton(QStringLiteral("計算"), 0xFF00FF, 2520, this);
    quitButton = colouredButton(QStringLiteral("終了"), 0xFF00FF, 2520, this);

    // The control names, for anyone inspecting the running window.
    const std::pair<QWidget *, const char *> names[] = {
        {promptLabel, "promptLabel"}, {totalWordLabel, "totalWordLabel"}, {amountBox, "amountBox"},
        {figureLabel, "figureLabel"}, {unitLabel, "unitLabel"}, {hoursButton, "hoursButton"},
        {minutesButton, "minutesButton"}, {calculateButton, "calculateButton"}, {quitButton, "quitButton"}};
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));

    // A screen reader names the box after the prompt above it, which says
    // what to type in each stage.
    promptLabel->setBuddy(amountBox);

    connect(amountBox, &QLineEdit::textChanged, this, &CalculatorWindow::updateButtonsForBox);
    connect(hoursButton, &QPushButton::clicked, this, &CalculatorWindow::enterHours);
    connect(minutesButton, &QPushButton::clicked, this, &CalculatorWindow::enterMinutes);
    connect(calculateButton, &QPushButton::clicked, this, &CalculatorWindow::calculateTotal);
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);
    auto *activation = new common::ActivationWatcher(this);
    connect(activation, &common::ActivationWatcher::activated, this, &CalculatorWindow::focusAmountBox);

    amountBox->setFocus();
    startCalculation();
}

void CalculatorWindow::startCalculation()
{
    m_calculation = Calculation();
    // 終了 waits for the total.
    quitButton->hide();
}

void CalculatorWindow::focusAmountBox()
{
    // Coming back to the window, the user types on where the amounts go; in
    // the result stage the box is gone and the focus stays where it is.
    if (amountBox->isVisible())
        amountBox->setFocus();
}

void CalculatorWindow::updateButtonsForBox()
{
    const bool empty = amountBox->text().isEmpty();
    minutesButton->setEnabled(m_calculation.minutesButtonEnabled(empty));
    calculateButton->setEnabled(m_calculation.calculateEnabled(empty));
}

void CalculatorWindow::enterHours()
{
    common::switchInputMethodOff(amountBox);
    m_calculation.enterHours(amountBox->text());
    clearAmountBox();
}

void CalculatorWindow::enterMinutes()
{
    // The box's name is the prompt: a screen reader says the new prompt as
    // the focus comes to the box, but not while the box keeps it.
    const bool boxKeepsFocus = amountBox->hasFocus();
    const QString prompt = promptLabel->text();
    m_calculation.enterMinutes(amountBox->text());
    showStage();
    clearAmountBox();
    if (boxKeepsFocus && promptLabel->text() != prompt)
        common::announce(promptLabel, promptLabel->text());
}

void CalculatorWindow::calculateTotal()
{
    m_calculation.calculate();
    showStage();
}

void CalculatorWindow::showStage()
{
    promptLabel->setText(m_calculation.prompt());
    unitLabel->setText(m_calculation.unit());
    totalWordLabel->setText(m_calculation.totalWord());
    minutesButton->setText(m_calculation.minutesButtonCaption());
    hoursButton->setVisible(m_calculation.hoursButtonShown());
    if (m_calculation.inputShown())
        return;
    // The figure takes the box's place and 終了 that of 計算.
    amountBox->hide();
    minutesButton->hide();
    calculateButton->hide();
    figureLabel->setText(m_calculation.figure());
    common::fitFont(figureLabel, resultFont());
    figureLabel->show();
    quitButton->show();
    common::announce(figureLabel, QStringList{promptLabel->text(), totalWordLabel->text(), figureLabel->text(),
                                              unitLabel->text()}
                                      .join(QLatin1Char(' ')));
}

void CalculatorWindow::clearAmountBox()
{
    amountBox->clear();
    amountBox->setFocus();
}

} // namespace hobrenzel
