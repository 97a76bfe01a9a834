/*
 * Runs the arithmetic drill. The four operation buttons start it, the problem box shows each
 * step's text, the answer box takes the reply, and the enter, next and finish buttons move it on.
 * All drill rules sit in m_session: start, goOn and finish each return a Session::Step, which
 * NextProblem applies either as a problem, with the timer started for its display time, or as the
 * drill's end. Stored settings go to the session at construction and on each activation, and are
 * written back when the window closes. The settings window is created on first need and then kept.
 */
#include "form11.h"

#include "form10.h"
#include "form12.h"

#include "common/settingsstore.h"
#include "common/ui/activation.h"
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
constexpr double kText1StartPoints = 21.6;
constexpr double kText1ProblemPoints = 22;
constexpr double kText1VerdictPoints = 15;
constexpr double kText1ScorePoints = 18;

// Only the interval before the first problem; showProblem replaces it with each step's display
// time.
constexpr int kTimer1StartInterval = 1200;

// The order matches Command1-Command4 in m_operationButtons, so startOperation's index picks both
// a button and its operator.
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

// items[i] becomes the action for value index i. The menu handlers look that index up in
// kProblemCountValues, kDisplayTimeValues or kMaxNumberValues.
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

Form11::Form11(QWidget *parent)
    : QWidget(parent, common::kFixedSingleBorder | Qt::WindowSystemMenuHint)
{
    setWindowTitle(QStringLiteral("Brenquist"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/drill/icon.png")));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(kBackColour));
    common::resizeTwips(this, 4680, 3192);
    setFixedSize(size());

    Text1 = new QLineEdit(this);
    common::setBaseColor(Text1, common::rgb(kBoxColour));
    // Sets m_text1Font as well as the box's font, and setText1 fits long lines starting from that
    // size.
    setText1Points(kText1StartPoints);
    Text1->setToolTip(QStringLiteral("ダブルクリックで設定"));
    common::placeTwips(Text1, 360, 360, 3975, 735);

    Command1 = makeButton(QStringLiteral("＋"), 0xFFFF80, common::windowFont(common::kProportionalGothicFace, 20.4), this);
    common::placeTwips(Command1, 360, 1680, 735, 495);
    Command2 = makeButton(QStringLiteral("－"), 0xFFC0C0, common::windowFont(common::kProportionalGothicFace, 20.4), this);
    common::placeTwips(Command2, 1440, 1680, 735, 495);
    Command3 = makeButton(QStringLiteral("＊"), 0xFFC080, common::windowFont(common::kProportionalGothicFace, 20.4), this);
    common::placeTwips(Command3, 2520, 1680, 735, 495);
    Command4 = makeButton(QStringLiteral("／"), 0xFFC0FF, common::windowFont(common::kProportionalGothicFace, 15.6, true), this);
    common::placeTwips(Command4, 3600, 1680, 735, 495);
    m_operationButtons = {Command1, Command2, Command3, Command4};
    for (auto *button : m_operationButtons) {
        button->setToolTip(QStringLiteral("右クリックで設定"));
        // The filter sees the buttons' mouse presses, so a right press can open the settings menu.
        button->installEventFilter(this);
    }

    Text2 = new QLineEdit(this);
    common::setBaseColor(Text2, common::rgb(kBoxColour));
    Text2->setFont(extraBold(common::kHeadingGothicFace, 11.4));
    common::switchInputMethodOff(Text2);
    common::placeTwips(Text2, 1320, 1200, 2175, 375);

    Command7 = makeButton(QStringLiteral("入力"), 0x8080FF, extraBold(common::kHeadingGothicFace, 26.4), this);
    Command7->unsetCursor();
    // Stays disabled until showProblem shows a problem to answer.
    Command7->setEnabled(false);
    common::placeTwips(Command7, 1560, 2400, 1575, 735);

    // "次へ" lies exactly over "入力" and covers it while it is shown.
    Command8 = makeButton(QStringLiteral("次へ"), 0x8080FF, common::windowFont(common::kProportionalGothicFace, 26.4), this);
    common::placeTwips(Command8, 1560, 2400, 1575, 735);
    // Raised above "入力" at the same place, so while it is shown it covers "入力" and takes the
    // clicks there.
    Command8->raise();
    Command8->hide();

    Command6 = makeButton(QStringLiteral("？？？"), 0xC0C0FF, common::windowFont(common::kProportionalGothicFace, 12, true), this);
    common::placeTwips(Command6, 360, 2520, 975, 375);

    Command5 = makeButton(QStringLiteral("終わり"), 0xC0FFC0, common::windowFont(common::kProportionalGothicFace, 12), this);
    Command5->setToolTip(QStringLiteral("途中でやめる時に押す"));
    // Enabled only after the first answer is judged, in Command7_Click; endDrill disables it
    // again.
    Command5->setEnabled(false);
    common::placeTwips(Command5, 3360, 2520, 975, 375);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command7);
    setTabOrder(Command7, Text2);
    setTabOrder(Text2, Command8);

    Timer1 = new QTimer(this);
    // The display time is a promise to the user: 500 ms means 500 ms.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(kTimer1StartInterval);

    // The menu bar stays empty: `sset` exists only to be opened as a pop-up.
    sset = new QMenu(QStringLiteral("設定"), this);
    sset->setObjectName(QStringLiteral("sset"));
    mmm = sset->addMenu(QStringLiteral("問題数"));
    mmm->setObjectName(QStringLiteral("mmm"));
    // N is given explicitly because a braced list cannot deduce the size of a std::array
    // parameter.
    addItems<5>(mmm, mmmItems, {"m10", "m20", "m30", "m50", "m100"}, {"10", "20", "30", "50", "100"});
    ttt = sset->addMenu(QStringLiteral("表示時間（秒）"));
    ttt->setObjectName(QStringLiteral("ttt"));
    addItems<6>(ttt, tttItems, {"t1", "t2", "t3", "t4", "t5", "t6"}, {"0.5", "1", "1.5", "2", "3", "∞"});
    ddd = sset->addMenu(QStringLiteral("最大数"));
    ddd->setObjectName(QStringLiteral("ddd"));
    addItems<7>(ddd, dddItems, {"d1", "d2", "d3", "d4", "d5", "d6", "d7"},
                {"10", "20", "30", "50", "100", "500", "1000"});

    connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form11::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form11::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form11::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form11::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form11::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form11::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form11::Command8_Click);
    connect(Timer1, &QTimer::timeout, this, &Form11::Timer1_Timer);
    // Each lambda captures its own i by value, so every item reports its own index.
    for (std::size_t i = 0; i < mmmItems.size(); ++i)
        connect(mmmItems[i], &QAction::triggered, this, [this, i] { mmm_Click(int(i)); });
    for (std::size_t i = 0; i < tttItems.size(); ++i)
        connect(tttItems[i], &QAction::triggered, this, [this, i] { ttt_Click(int(i)); });
    for (std::size_t i = 0; i < dddItems.size(); ++i)
        connect(dddItems[i], &QAction::triggered, this, [this, i] { ddd_Click(int(i)); });
    // Watched for double-clicks, which open the settings window.
    Text1->installEventFilter(this);

    // By keys and screen reader as by the mouse: Return on the problem box
    // is its double-click (the settings window), the context-menu key on an
    // operation button its right press (the settings menu).
    common::setAccessibleBox(Text1, QStringLiteral("問題"));
    Text1->setAccessibleDescription(QStringLiteral("ダブルクリックか Enter で設定"));
    common::doubleClickOnReturn(Text1);
    const char *const operationNames[] = {"たし算", "ひき算", "かけ算", "わり算"};
    for (int i = 0; i < 4; ++i) {
        common::makeClickable(m_operationButtons[i],
                              QString::fromUtf8(operationNames[i]) + m_operationButtons[i]->text(),
                              common::KeyClicks::LeftAndRight);
        m_operationButtons[i]->setAccessibleDescription(QStringLiteral("右クリックかメニュー キーで設定"));
    }
    common::setAccessibleBox(Text2, QStringLiteral("答え"));
    Command6->setAccessibleName(QStringLiteral("１０を作ろう（？？？）"));

    connect(new common::ActivationWatcher(this), &common::ActivationWatcher::activated, this,
            &Form11::Form_Activate);

    common::centreOnScreen(this);

    // Runs last, once the session and every control exist.
    Form_Load();
}

Form11::~Form11() = default;

void Form11::setRandomSource(std::function<float()> source)
{
    m_session.setRandomSource(std::move(source));
}

bool Form11::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 4; ++i) {
            // A disabled button passes its presses on to the window; they
            // must not open the menu.
            if (watched == m_operationButtons[i] && m_operationButtons[i]->isEnabled()) {
                const auto *mouse = static_cast<QMouseEvent *>(event);
                // buttonCode turns the Qt button into the code that operationButton_MouseDown
                // compares with common::RightButton.
                operationButton_MouseDown(i, common::buttonCode(mouse->button()),
                                          mouse->globalPosition().toPoint());
                break;
            }
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == Text1) {
        Text1_DblClick();
    }
    // The event is never consumed, so a left press still goes on to become the button's click, and
    // a double-click still reaches the line edit.
    return QWidget::eventFilter(watched, event);
}

void Form11::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Form11::Form_Load()
{
    // Runs at construction and on each activation. After the modal settings window closes and
    // writes the store, this window becomes active again and the session gets the values just
    // saved.
    m_session.restart(readDrillSettings(common::SettingsStore()));
}

void Form11::Form_Activate()
{
    Form_Load();
}

void Form11::Form_Unload()
{
    common::SettingsStore store;
    // The session's settings include any choices made from the pop-up menu, so those are what get
    // stored.
    if (!writeDrillSettings(store, m_session.settings()))
        common::settingsNotSavedMessage(this, QStringLiteral("Brenquist"), store.filePath());
    // The program ends with this window. A settings window that is only
    // loaded to carry withdrawn counts goes without writing: its values are
    // older than the ones just saved.
    delete m_form10;
    // The make-10 window is closed with the program's main window rather than left open on its
    // own.
    if (m_form12)
        m_form12->close();
}

void Form11::Command1_Click()
{
    startOperation(0);
}

void Form11::Command2_Click()
{
    startOperation(1);
}

void Form11::Command3_Click()
{
    startOperation(2);
}

void Form11::Command4_Click()
{
    startOperation(3);
}

// Only the chosen button stays enabled, which keeps the pop-up menu reachable through it during
// the drill; the session's first step is then applied.
void Form11::startOperation(int index)
{
    for (int i = 0; i < 4; ++i) {
        if (i != index)
            m_operationButtons[i]->setEnabled(false);
    }
    NextProblem(m_session.start(kOperations[index]));
}

void Form11::operationButton_MouseDown(int /*index*/, int button, QPoint globalPos)
{
    // The left button's click is the button's own business.
    if (button == common::RightButton)
        sset->popup(globalPos);
}

void Form11::mmm_Click(int index)
{
    // index is the menu item's position, 0-4, matching kProblemCountValues.
    m_session.chooseProblemCount(kProblemCountValues[index]);
}

void Form11::ttt_Click(int index)
{
    m_session.chooseDisplayTime(kDisplayTimeValues[index]);
}

void Form11::ddd_Click(int index)
{
    m_session.chooseMaxNumber(kMaxNumberValues[index]);
}

void Form11::Text1_DblClick()
{
    // Shows the kept settings window, so any problem counts withdrawn while it was hidden stay
    // disabled there.
    common::showModal(loadedSettingsWindow());
}

void Form11::Command6_Click()
{
    // Created once and centred on this window's frame; later clicks show the same window again
    // wherever it was left.
    if (!m_form12) {
        m_form12 = new Form12(this);
        common::centreWindow(m_form12, frameGeometry());
    }
    common::showModeless(m_form12);
}

Form10 *Form11::loadedSettingsWindow()
{
    if (!m_form10)
        m_form10 = new Form10(this);
    return m_form10;
}

void Form11::withdrawProblemCount(int index, bool withdrawn)
{
    // The withdrawal is applied to both places a count can be chosen: the menu item is hidden and
    // the settings window's option is disabled.
    mmmItems[index]->setVisible(!withdrawn);
    loadedSettingsWindow()->offerProblemCount(index, !withdrawn);
}

// Applies a step of the session: a problem, or the drill's end.
void Form11::NextProblem(const Session::Step &step)
{
    // A count the drill has reached can no longer be chosen.
    if (step.withdrawnCount >= 0)
        withdrawProblemCount(step.withdrawnCount, true);
    // The withdrawal above runs for both kinds of step. At the drill's end, endDrill then offers
    // all five counts again.
    if (step.drillEnd)
        endDrill(step);
    else
        showProblem(step);
}

void Form11::endDrill(const Session::Step &step)
{
    // The timer is stopped first so that a pending tick cannot clear the score line.
    Timer1->stop();
    setText1Points(kText1ScorePoints);
    Command7->setEnabled(false);
    setText1(step.text);
    Command5->setEnabled(false);
    for (auto *button : m_operationButtons)
        button->setEnabled(true);
    // Every count goes back on offer, in the menu and in the settings window alike.
    for (int i = 0; i < int(kProblemCountValues.size()); ++i)
        withdrawProblemCount(i, false);
}

void Form11::showProblem(const Session::Step &step)
{
    Command7->setEnabled(true);
    Text1->clear();
    setText1Points(kText1ProblemPoints);
    setText1(step.text);
    // Every display time starts the timer, "∞" included; the timer then
    // leaves the problem alone.
    Timer1->setInterval(step.displayTime);
    // start() restarts the timer from zero, so each problem gets its full display time even if a
    // tick was still pending.
    Timer1->start();
    focusAnswerBox();
}

void Form11::Timer1_Timer()
{
    // The session decides whether a tick hides the problem; for "∞" it leaves the problem shown.
    if (m_session.hidesProblemOnTick())
        Text1->clear();
    // Stopping here makes each start fire at most once.
    Timer1->stop();
}

void Form11::Command7_Click()
{
    setText1Points(kText1VerdictPoints);
    // The timer stops before the verdict is written so that a late tick cannot clear it.
    Timer1->stop();
    setText1(m_session.answer(Text2->text()).text);
    // "次へ" now covers "入力", so the same answer cannot be judged a second time by the mouse.
    Command8->show();
    Command5->setEnabled(true);
}

void Form11::Command8_Click()
{
    // The answer box is emptied before the next problem takes focus.
    Text2->clear();
    Command8->hide();
    NextProblem(m_session.goOn());
}

void Form11::Command5_Click()
{
    // The finishing step goes through NextProblem like any other, so endDrill resets the boxes and
    // the problem counts.
    Command8->hide();
    for (auto *button : m_operationButtons)
        button->setEnabled(true);
    NextProblem(m_session.finish());
}

void Form11::setText1(const QString &text)
{
    Text1->setText(text);
    // A line too long for the box at its size is drawn smaller, so the
    // right answer in a wrong-answer line can be read.
    common::fitFont(Text1, m_text1Font);
    // Shows the start of the text when it is longer than the box.
    Text1->setCursorPosition(0);
}

void Form11::setText1Points(double points)
{
    // Kept as the reference size, so fitFont always shrinks from the size set here and not from a
    // font it already made smaller.
    m_text1Font = common::windowFont(common::kProportionalGothicFace, points);
    Text1->setFont(m_text1Font);
}

void Form11::focusAnswerBox()
{
    // Digits must arrive as plain half-width characters for the exact
    // comparison.
    common::switchInputMethodOff(Text2);
    Text2->setFocus(Qt::OtherFocusReason);
}

} // namespace brenquist
