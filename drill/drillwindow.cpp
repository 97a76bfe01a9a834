#include "drillwindow.h"

#include "apptitle.h"

#include "common/ui/activation.h"
#include "common/ui/announcement.h"
#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/messages.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/textfit.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace brenquist {

namespace {

constexpr unsigned kBackColour = 0x00FFFF;
constexpr unsigned kBoxColour = 0xA0FB82;

// Sizes of the problem box's font: at start, for a problem, for a verdict
// and for the score line.
constexpr double kProblemBoxStartPoints = 21.6;
constexpr double kProblemBoxProblemPoints = 22;
constexpr double kProblemBoxVerdictPoints = 15;
constexpr double kProblemBoxScorePoints = 18;

// The display timer's interval until the first problem sets its own.
constexpr int kDisplayTimerStartInterval = 1200;

const std::array<QChar, 4> kOperations = {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('*'),
                                          QLatin1Char('/')};

QFont extraBold(const common::FontFace &face, double points)
{
    QFont font = common::windowFont(face, points);
    font.setWeight(QFont::ExtraBold);
    return font;
}

common::GraphicalButton *makeButton(const QString &caption, unsigned colour, const QFont &font,
                                    QWidget *parent)
{
    auto *button = new common::GraphicalButton(caption, parent);
    button->setBackColor(common::rgb(colour));
    button->setFont(font);
    button->setCursor(common::pointingHandCursor());
    return button;
}

template <std::size_t N>
void addItems(QMenu *menu, std::array<QAction *, N> &items, const std::array<const char *, N> &names,
              const std::array<const char *, N> &captions)
{
    for (std::size_t i = 0; i < N; ++i) {
        items[i] = menu->addAction(QString::fromUtf8(captions[i]));
        items[i]->setObjectName(QLatin1String(names[i]));
    }
}

} // namespace

DrillWindow::DrillWindow(QWidget *parent)
    : QWidget(parent, common::kFixedSingleBorder | Qt::WindowSystemMenuHint)
{
    setWindowTitle(kAppTitle);
    setWindowIcon(common::suiteIcon(QStringLiteral(":/drill/icon.png")));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(kBackColour));
    common::resizeTwips(this, 4680, 3192);
    common::fixSize(this, size());

    problemBox = new QLineEdit(this);
    common::setBaseColor(problemBox, common::rgb(kBoxColour));
    setProblemBoxPoints(kProblemBoxStartPoints);
    problemBox->setToolTip(QStringLiteral("ダブルクリックで設定"));
    common::placeTwips(problemBox, 360, 360, 3975, 735);

    const QFont operationFont = common::windowFont(common::kProportionalGothicFace, 20.4);
    operationButtons = {
        makeButton(QStringLiteral("＋"), 0xFFFF80, operationFont, this),
        makeButton(QStringLiteral("－"), 0xFFC0C0, operationFont, this),
        makeButton(QStringLiteral("＊"), 0xFFC080, operationFont, this),
        makeButton(QStringLiteral("／"), 0xFFC0FF, common::windowFont(common::kProportionalGothicFace, 15.6, true), this),
    };
    for (int i = 0; i < 4; ++i) {
        common::placeTwips(operationButtons[i], 360 + 1080 * i, 1680, 735, 495);
        operationButtons[i]->setToolTip(QStringLiteral("右クリックで設定"));
        operationButtons[i]->installEventFilter(this);
    }

    answerBox = new QLineEdit(this);
    common::setBaseColor(answerBox, common::rgb(kBoxColour));
    answerBox->setFont(extraBold(common::kHeadingGothicFace, 11.4));
    common::switchInputMethodOff(answerBox);
    common::placeTwips(answerBox, 1320, 1200, 2175, 375);

    enterButton = makeButton(QStringLiteral("入力"), 0x8080FF, extraBold(common::kHeadingGothicFace, 26.4), this);
    enterButton->unsetCursor();
    enterButton->setEnabled(false);
    common::placeTwips(enterButton, 1560, 2400, 1575, 735);

    // "次へ" lies exactly over "入力" and covers it while it is shown.
    nextButton = makeButton(QStringLiteral("次へ"), 0x8080FF, common::windowFont(common::kProportionalGothicFace, 26.4), this);
    common::placeTwips(nextButton, 1560, 2400, 1575, 735);
    nextButton->raise();
    nextButton->hide();

    makeTenButton = makeButton(QStringLiteral("？？？"), 0xC0C0FF, common::windowFont(common::kProportionalGothicFace, 12, true), this);
    common::placeTwips(makeTenButton, 360, 2520, 975, 375);

    finishButton = makeButton(QStringLiteral("終わり"), 0xC0FFC0, common::windowFont(common::kProportionalGothicFace, 12), this);
    finishButton->setToolTip(QStringLiteral("途中でやめる時に押す"));
    finishButton->setEnabled(false);
    common::placeTwips(finishButton, 3360, 2520, 975, 375);

    setTabOrder(problemBox, operationButtons[0]);
    setTabOrder(operationButtons[0], operationButtons[1]);
    setTabOrder(operationButtons[1], operationButtons[2]);
    setTabOrder(operationButtons[2], operationButtons[3]);
    setTabOrder(operationButtons[3], finishButton);
    setTabOrder(finishButton, makeTenButton);
    setTabOrder(makeTenButton, enterButton);
    setTabOrder(enterButton, answerBox);
    setTabOrder(answerBox, nextButton);

    displayTimer = new QTimer(this);
    // The display time is a promise to the user: 500 ms means 500 ms.
    displayTimer->setTimerType(Qt::PreciseTimer);
    displayTimer->setInterval(kDisplayTimerStartInterval);

    // No menu bar: the settings menu is only ever opened as a pop-up.
    settingsMenu = new QMenu(QStringLiteral("設定"), this);
    settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    problemCountMenu = settingsMenu->addMenu(QStringLiteral("問題数"));
    problemCountMenu->setObjectName(QStringLiteral("problemCountMenu"));
    addItems<5>(problemCountMenu, problemCountItems,
                {"problemCount10", "problemCount20", "problemCount30", "problemCount50", "problemCount100"},
                {"10", "20", "30", "50", "100"});
    displayTimeMenu = settingsMenu->addMenu(QStringLiteral("表示時間（秒）"));
    displayTimeMenu->setObjectName(QStringLiteral("displayTimeMenu"));
    addItems<6>(displayTimeMenu, displayTimeItems,
                {"displayTime500", "displayTime1000", "displayTime1500", "displayTime2000", "displayTime3000",
                 "displayTimeForever"},
                {"0.5", "1", "1.5", "2", "3", "∞"});
    maxNumberMenu = settingsMenu->addMenu(QStringLiteral("最大数"));
    maxNumberMenu->setObjectName(QStringLiteral("maxNumberMenu"));
    addItems<7>(maxNumberMenu, maxNumberItems,
                {"maxNumber10", "maxNumber20", "maxNumber30", "maxNumber50", "maxNumber100", "maxNumber500",
                 "maxNumber1000"},
                {"10", "20", "30", "50", "100", "500", "1000"});

    for (int i = 0; i < 4; ++i)
        connect(operationButtons[i], &QPushButton::clicked, this, [this, i] { startDrillOrSkip(i); });
    connect(finishButton, &QPushButton::clicked, this, &DrillWindow::finishDrill);
    connect(makeTenButton, &QPushButton::clicked, this, &DrillWindow::showMakeTenWindow);
    connect(enterButton, &QPushButton::clicked, this, &DrillWindow::judgeAnswer);
    connect(nextButton, &QPushButton::clicked, this, &DrillWindow::showNextProblem);
    connect(displayTimer, &QTimer::timeout, this, &DrillWindow::hideProblemAfterDisplayTime);
    for (std::size_t i = 0; i < problemCountItems.size(); ++i)
        connect(problemCountItems[i], &QAction::triggered, this, [this, i] { chooseProblemCount(int(i)); });
    for (std::size_t i = 0; i < displayTimeItems.size(); ++i)
        connect(displayTimeItems[i], &QAction::triggered, this, [this, i] { chooseDisplayTime(int(i)); });
    for (std::size_t i = 0; i < maxNumberItems.size(); ++i)
        connect(maxNumberItems[i], &QAction::triggered, this, [this, i] { chooseMaxNumber(int(i)); });
    connect(&m_settings, &SettingsKeeper::problemCountWithdrawn, this, &DrillWindow::showProblemCountWithdrawn);
    problemBox->installEventFilter(this);

    // By keys and screen reader as by the mouse: Return on the problem box
    // is its double-click (the settings window), the context-menu key on an
    // operation button its right press (the settings menu).
    common::setAccessibleBox(problemBox, QStringLiteral("問題"));
    problemBox->setAccessibleDescription(QStringLiteral("ダブルクリックか Enter で設定"));
    common::doubleClickOnReturn(problemBox);
    const char *const operationNames[] = {"たし算", "ひき算", "かけ算", "わり算"};
    for (int i = 0; i < 4; ++i) {
        common::makeClickable(operationButtons[i], QString::fromUtf8(operationNames[i]) + operationButtons[i]->text(),
                              common::KeyClicks::LeftAndRight);
        operationButtons[i]->setAccessibleDescription(QStringLiteral("右クリックかメニュー キーで設定"));
    }
    common::setAccessibleBox(answerBox, QStringLiteral("答え"));
    makeTenButton->setAccessibleName(QStringLiteral("１０を作ろう（？？？）"));

    connect(new common::ActivationWatcher(this), &common::ActivationWatcher::activated, this,
            &DrillWindow::restartWithStoredSettings);

    common::centreOnScreen(this);

    restartWithStoredSettings();
}

DrillWindow::~DrillWindow() = default;

void DrillWindow::setRandomSource(std::function<float()> source)
{
    m_session.setRandomSource(std::move(source));
}

bool DrillWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (auto *button : operationButtons) {
            // A disabled button passes its presses on to the window; they
            // must not open the menu.
            if (watched == button && button->isEnabled()) {
                popUpSettingsMenuOnRightPress(*static_cast<QMouseEvent *>(event));
                break;
            }
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == problemBox) {
        showSettingsWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void DrillWindow::closeEvent(QCloseEvent *event)
{
    tellIfNotSaved(m_settings.save(SettingsKeeper::Copy::Drill));
    // The program ends with this window. (The settings window is modal: while
    // it is open this window cannot be closed.)
    if (m_makeTenWindow)
        m_makeTenWindow->close();
    event->accept();
}

void DrillWindow::restartWithStoredSettings()
{
    m_settings.reload(SettingsKeeper::Copy::Drill);
    m_session.restart();
}

void DrillWindow::popUpSettingsMenuOnRightPress(const QMouseEvent &press)
{
    // The left button's click is the button's own business.
    if (common::buttonCode(press.button()) == common::RightButton)
        settingsMenu->popup(press.globalPosition().toPoint());
}

// An operation button starts a drill of its operation; during one it skips
// the problem on view.
void DrillWindow::startDrillOrSkip(int operationIndex)
{
    for (int i = 0; i < 4; ++i) {
        if (i != operationIndex)
            operationButtons[i]->setEnabled(false);
    }
    applyStep(m_session.start(kOperations[operationIndex]));
}

void DrillWindow::chooseProblemCount(int index)
{
    tellIfNotSaved(m_settings.setProblemCount(SettingsKeeper::Copy::Drill, kProblemCountValues[index]));
}

void DrillWindow::chooseDisplayTime(int index)
{
    tellIfNotSaved(m_settings.setDisplayTime(SettingsKeeper::Copy::Drill, kDisplayTimeValues[index]));
}

void DrillWindow::chooseMaxNumber(int index)
{
    tellIfNotSaved(m_settings.setMaxNumber(SettingsKeeper::Copy::Drill, kMaxNumberValues[index]));
}

void DrillWindow::showSettingsWindow()
{
    if (!m_settingsWindow)
        m_settingsWindow = new SettingsWindow(m_settings, this);
    common::showModal(m_settingsWindow);
}

void DrillWindow::showMakeTenWindow()
{
    if (!m_makeTenWindow) {
        m_makeTenWindow = new MakeTenWindow(this);
        common::centreWindow(m_makeTenWindow, frameGeometry());
    }
    common::showModeless(m_makeTenWindow);
}

void DrillWindow::showProblemCountWithdrawn(int index, bool withdrawn)
{
    problemCountItems[index]->setVisible(!withdrawn);
}

// Applies a step of the session: a problem, or the drill's end.
void DrillWindow::applyStep(const Session::Step &step)
{
    // A count the drill has reached can no longer be chosen.
    if (step.withdrawnCount >= 0)
        m_settings.withdrawProblemCount(step.withdrawnCount);
    if (step.drillEnd)
        endDrill(step);
    else
        showProblem(step);
}

void DrillWindow::endDrill(const Session::Step &step)
{
    displayTimer->stop();
    setProblemBoxPoints(kProblemBoxScorePoints);
    enterButton->setEnabled(false);
    setProblemText(step.text);
    finishButton->setEnabled(false);
    for (auto *button : operationButtons)
        button->setEnabled(true);
    m_settings.restoreProblemCounts();
}

void DrillWindow::showProblem(const Session::Step &step)
{
    enterButton->setEnabled(true);
    problemBox->clear();
    setProblemBoxPoints(kProblemBoxProblemPoints);
    setProblemText(step.text);
    // Every display time starts the timer, "∞" included; the timer then
    // leaves the problem alone.
    displayTimer->setInterval(step.displayTime);
    displayTimer->start();
    focusAnswerBox();
}

void DrillWindow::hideProblemAfterDisplayTime()
{
    if (m_session.hidesProblemOnTick())
        problemBox->clear();
    displayTimer->stop();
}

void DrillWindow::judgeAnswer()
{
    setProblemBoxPoints(kProblemBoxVerdictPoints);
    displayTimer->stop();
    setProblemText(m_session.answer(answerBox->text()).text);
    nextButton->show();
    finishButton->setEnabled(true);
}

void DrillWindow::showNextProblem()
{
    answerBox->clear();
    nextButton->hide();
    applyStep(m_session.goOn());
}

// "終わり": the drill ends at once with the score of the answers given.
void DrillWindow::finishDrill()
{
    nextButton->hide();
    for (auto *button : operationButtons)
        button->setEnabled(true);
    applyStep(m_session.finish());
}

void DrillWindow::setProblemText(const QString &text)
{
    problemBox->setText(text);
    // Problems, judgements and the score are heard as they appear, while
    // the focus stays in the answer box or on the button pressed.
    common::announce(problemBox, text);
    // A line too long for the box at its size is drawn smaller, so the
    // right answer in a wrong-answer line can be read.
    common::fitFont(problemBox, m_problemBoxFont);
    problemBox->setCursorPosition(0);
}

void DrillWindow::setProblemBoxPoints(double points)
{
    m_problemBoxFont = common::windowFont(common::kProportionalGothicFace, points);
    problemBox->setFont(m_problemBoxFont);
}

void DrillWindow::focusAnswerBox()
{
    // Digits must arrive as plain half-width characters for the exact
    // comparison.
    common::switchInputMethodOff(answerBox);
    answerBox->setFocus(Qt::OtherFocusReason);
}

// A choice or a closing that could not reach the store's file is told, once
// a run.
void DrillWindow::tellIfNotSaved(bool saved)
{
    if (!saved)
        common::settingsNotSavedMessage(this, kAppTitle, m_settings.store());
}

} // namespace brenquist
