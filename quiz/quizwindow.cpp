#include "quizwindow.h"

#include "about.h"
#include "choicecircle.h"
#include "explanationwindow.h"
#include "hiddencode.h"
#include "meadowpicturewindow.h"
#include "questionbox.h"
#include "sunsetpicturewindow.h"
#include "versionwindow.h"

#include "common/appfolder.h"
#include "common/settingsstore.h"
#include "common/sound.h"
#include "common/textfile.h"
#include "common/ui/announcement.h"
#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/program.h"
#include "common/ui/textfit.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace quendrilo {

namespace {

constexpr unsigned kWindowBack = 0x000080;
constexpr unsigned kStartBack = 0xA0FB82;
constexpr unsigned kHighlight = 0xFFAF1C;
constexpr unsigned kNormal = 0xC0C0FF;
constexpr unsigned kTextBack = 0xFFFFC0;
constexpr unsigned kCorrectText = 0x0000FF;
constexpr unsigned kWrongText = 0xFF0000;
constexpr unsigned kGreetingText = 0x993399;
constexpr int kGreetingPoints = 10;
constexpr int kScorePoints = 15;
const QString kFolderMessage = QStringLiteral("「Quendriloその２」フォルダーを同じところに入れてください");
const QString kQuestionFileNotice = QStringLiteral(
    "「Quendriloその２」の中に，「Quendrilo‐100」「Quendrilo‐200」「Quendrilo‐300」があるか確認してください。");
// The judgements' words, said to screen readers without the marks around
// them.
const QString kCorrectWords = QStringLiteral("よくできました!");
const QString kWrongWords = QStringLiteral("ざんねんでした");
const QString kSoundOnTip = QStringLiteral("クリックで効果音 ＯＮ");
const QString kSoundOffTip = QStringLiteral("クリックで効果音 ＯＦＦ");

// The question box's font at a size: the face and weight are the box's.
QFont questionFont(int points)
{
    return common::windowFont(kQuestionBox.face, points, kQuestionBox.bold);
}

bool isTab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool isPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The digit of a main-row or keypad digit key (the keypad's come with a
// modifier, not a key of their own); -1 for any other key.
int digitOf(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

} // namespace

QuizWindow::QuizWindow(const QString &appFolder, QWidget *parent)
    : QWidget(parent, common::kFixedSingleBorder)
    , m_appFolderGiven(appFolder)
{
    buildControls();
}

QuizWindow::~QuizWindow()
{
    // Secondary windows are top-level windows of their own (they may stay
    // open after this one closes); whatever is left goes with the quiz.
    delete m_explanationWindow.data();
    delete m_versionWindow.data();
    delete m_meadowPicture.data();
    delete m_sunsetPicture.data();
}

void QuizWindow::buildControls()
{
    setWindowTitle(kAppTitle);
    setWindowIcon(common::suiteIcon(kIconResource));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(kWindowBack));
    // "開始" and the level labels have no font of their own.
    setFont(common::defaultWindowFont());
    common::fixSize(this, QSize(common::px(4680), common::px(3204)));
    setMouseTracking(true);

    const QCursor hand = common::pointingHandCursor();

    startButton = new common::GraphicalButton(QStringLiteral("開始"), this);
    common::placeTwips(startButton, 240, 120, 1335, 375);
    startButton->setBackColor(common::rgb(kStartBack));
    startButton->setCursor(hand);
    startButton->setMouseTracking(true);

    const auto makeLevelLabel = [this](const QString &caption, int x) {
        auto *label = new common::Label(caption, this);
        common::placeTwips(label, x, 240, 735, 255);
        label->setAlignment(Qt::AlignCenter);
        label->setOpaque(common::rgb(kNormal));
        label->setMouseTracking(true);
        return label;
    };
    beginnerLabel = makeLevelLabel(levelName(1), 1800);
    beginnerLabel->setToolTip(QStringLiteral("クリックでバージョン情報"));
    intermediateLabel = makeLevelLabel(levelName(2), 2760);
    advancedLabel = makeLevelLabel(levelName(3), 3720);

    questionBox = new QPlainTextEdit(this);
    common::placeTwips(questionBox, kQuestionBox.x, kQuestionBox.y, kQuestionBox.width, kQuestionBox.height);
    questionBox->document()->setDocumentMargin(kQuestionBox.documentMargin);
    questionBox->setReadOnly(true);
    questionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    questionBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    questionBox->setToolTip(QStringLiteral("ダブルクリックで説明"));
    questionBox->viewport()->setCursor(Qt::IBeamCursor);
    questionBox->setMouseTracking(true);
    questionBox->viewport()->setMouseTracking(true);
    setQuestionStyle(kQuestionBox.points, Qt::black);

    trueButton = new common::GraphicalButton(QStringLiteral("Ｏ"), this);
    common::placeTwips(trueButton, 240, 2280, 975, 615);
    trueButton->setFont(common::windowFont(common::kProportionalGothicFace, 30));
    falseButton = new common::GraphicalButton(QStringLiteral("×"), this);
    common::placeTwips(falseButton, 3480, 2280, 975, 615);
    falseButton->setFont(common::windowFont(common::kProportionalGothicFace, 36));
    for (common::GraphicalButton *button : {trueButton, falseButton}) {
        button->setBackColor(common::rgb(kNormal));
        button->setEnabled(false);
        button->setCursor(hand);
        button->setAttribute(Qt::WA_NoMousePropagation);
    }

    const QStringList choices{QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３")};
    for (int i = 0; i < 3; ++i) {
        const int x = 1440 + 600 * i;
        choiceCircles[i] = new ChoiceCircle(this);
        common::placeTwips(choiceCircles[i], x, 2280, 615, 495);
        choiceCircles[i]->setBackColor(common::rgb(kNormal));

        choiceLabels[i] = new common::Label(choices[i], this);
        common::placeTwips(choiceLabels[i], x, 2280, 615, 495);
        choiceLabels[i]->setAlignment(Qt::AlignCenter);
        choiceLabels[i]->setFont(common::windowFont(common::kProportionalGothicFace, 20.4, true));
        choiceLabels[i]->setEnabled(false);
        choiceLabels[i]->setCursor(hand);
        choiceLabels[i]->setAttribute(Qt::WA_NoMousePropagation);
        connect(choiceLabels[i], &common::Label::clicked, this, [this, i] { judgeAnswer(i + 1); });
    }

    // By keys and through the accessibility bus as by the mouse. The start
    // button's name is its caption, which tells the round's step.
    common::makeClickable(beginnerLabel, beginnerLabel->text());
    common::makeClickable(intermediateLabel, intermediateLabel->text());
    common::makeClickable(advancedLabel, advancedLabel->text());
    for (int i = 0; i < 3; ++i)
        common::makeClickable(choiceLabels[i], QStringLiteral("選択肢 %1").arg(choices[i]));
    trueButton->setAccessibleName(QStringLiteral("Ｏ（正しい）"));
    falseButton->setAccessibleName(QStringLiteral("×（正しくない）"));
    common::setAccessibleBox(questionBox, QStringLiteral("問題"));
    questionBox->setAccessibleDescription(QStringLiteral("F1 かダブルクリックで説明"));

    nextQuestionTimer = new QTimer(this);

    connect(startButton, &QPushButton::clicked, this, &QuizWindow::showNextStep);
    connect(trueButton, &QPushButton::clicked, this, [this] { judgeAnswer(1); });
    connect(falseButton, &QPushButton::clicked, this, [this] { judgeAnswer(0); });
    connect(beginnerLabel, &common::Label::clicked, this, &QuizWindow::showVersionWindow);
    connect(beginnerLabel, &common::Label::doubleClicked, this, &QuizWindow::showVersionWindow);
    connect(intermediateLabel, &common::Label::clicked, this, &QuizWindow::openHiddenPicture);
    connect(advancedLabel, &common::Label::clicked, this, &QuizWindow::switchSound);
    connect(nextQuestionTimer, &QTimer::timeout, this, &QuizWindow::moveOnAfterAnswer);

    watchKeysAndPointer();

    common::centreOnScreen(this);
}

// The window sees every key before its controls do, and every pointer move
// over itself and its controls: one filter on the window, each control and
// the question box's text area (where its mouse events arrive).
void QuizWindow::watchKeysAndPointer()
{
    installEventFilter(this);
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls)
        control->installEventFilter(this);
    questionBox->viewport()->installEventFilter(this);
}

bool QuizWindow::startUp()
{
    m_pointerOnIntermediateLabel = false;
    m_codeEntry = 0;
    nextQuestionTimer->setInterval(Round::kNextQuestionMs);

    const QuizRecord stored = readQuizRecord(common::SettingsStore());
    m_round = Round(stored);
    m_keeper = RecordKeeper(stored);
    m_useCountAtStart = stored.useCount;
    if (const std::optional<QString> &greeting = m_round.greeting()) {
        setQuestionStyle(kGreetingPoints, common::rgb(kGreetingText));
        setQuestionText(*greeting);
        common::announce(questionBox, *greeting);
    }

    m_appFolder = common::appFolderFrom(m_appFolderGiven);
    m_questionFolder = questionFolderFor(m_appFolder);
    if (!loadAnswerKeys())
        return false;

    advancedLabel->setToolTip(m_round.soundOn() ? kSoundOffTip + QLatin1Char(' ') : kSoundOnTip + QLatin1Char(' '));
    common::stopSound();
    m_loaded = true;
    // The start is counted, and the version that runs noted, at once.
    saveChanges();
    return true;
}

bool QuizWindow::loadAnswerKeys()
{
    const KeyFileResult result = parseAnswerKeys(common::readTextLines(keyFileIn(m_questionFolder.path)));
    switch (result.error) {
    case KeyFileResult::Error::None:
        m_round.setKeys(result.keys);
        return true;
    case KeyFileResult::Error::FolderMessage:
        common::startupFailure(this, kAppTitle, namingFolder(kFolderMessage, m_questionFolder));
        return false;
    case KeyFileResult::Error::MissingKey:
        common::startupFailure(this, kAppTitle, namingFolder(missingKeyMessage(result), m_questionFolder));
        return false;
    }
    return false;
}

// The start button, 次の問題, 続ける and the timer after an answer: the next
// question, or the round's end.
void QuizWindow::showNextStep()
{
    setQuestionStyle(kQuestionBox.points, Qt::black);
    nextQuestionTimer->stop();

    const Round::Step step = m_round.next();
    startButton->setText(QStringLiteral("問題 %1").arg(step.roundStep));
    if (step.roundEnd) {
        showRoundEnd(step.percentage);
    } else {
        showLevel(step.level);
        showQuestion(step);
    }
    saveChanges();
}

// Each level changes only what differs from the level before it.
void QuizWindow::showLevel(int level)
{
    switch (level) {
    case 1:
        beginnerLabel->setOpaque(common::rgb(kHighlight));
        trueButton->setEnabled(true);
        falseButton->setEnabled(true);
        for (common::Label *label : choiceLabels)
            label->setEnabled(false);
        trueButton->setBackColor(common::rgb(kHighlight));
        falseButton->setBackColor(common::rgb(kHighlight));
        break;
    case 2:
        beginnerLabel->setOpaque(common::rgb(kNormal));
        intermediateLabel->setOpaque(common::rgb(kHighlight));
        trueButton->setEnabled(true);
        falseButton->setEnabled(true);
        for (common::Label *label : choiceLabels)
            label->setEnabled(false);
        break;
    default:
        intermediateLabel->setOpaque(common::rgb(kNormal));
        advancedLabel->setOpaque(common::rgb(kHighlight));
        trueButton->setBackColor(common::rgb(kNormal));
        falseButton->setBackColor(common::rgb(kNormal));
        for (ChoiceCircle *circle : choiceCircles)
            circle->setBackColor(common::rgb(kHighlight));
        for (common::Label *label : choiceLabels)
            label->setEnabled(true);
        trueButton->setEnabled(false);
        falseButton->setEnabled(false);
        break;
    }
}

void QuizWindow::showRoundEnd(int percentage)
{
    trueButton->setEnabled(false);
    falseButton->setEnabled(false);
    for (common::Label *label : choiceLabels)
        label->setEnabled(false);
    for (ChoiceCircle *circle : choiceCircles)
        circle->setBackColor(common::rgb(kNormal));
    advancedLabel->setOpaque(common::rgb(kNormal));
    setQuestionStyle(kScorePoints, Qt::black);
    const QString score = QStringLiteral("正解率 %1 ％でした").arg(percentage);
    setQuestionText(score);
    common::announce(questionBox, score);
    startButton->setText(QStringLiteral("続ける"));
}

void QuizWindow::showQuestion(const Round::Step &step)
{
    const int levelBase = 100 * step.level;
    const std::optional<QStringList> lines =
        readQuestionLines(questionFileIn(m_questionFolder.path, levelBase), step.questionNo - levelBase);
    if (!lines) {
        common::messageBox(this, kAppTitle, namingFolder(kFolderMessage, m_questionFolder));
        setQuestionText(kQuestionFileNotice);
        common::announce(questionBox, kQuestionFileNotice);
        m_round.questionUnreadable();
        return;
    }
    QString text;
    for (const QString &line : *lines)
        text += line + QLatin1Char('\n');
    setQuestionText(text);
    common::announce(questionBox, text);
}

void QuizWindow::judgeAnswer(int answerGiven)
{
    trueButton->setEnabled(false);
    falseButton->setEnabled(false);
    for (common::Label *label : choiceLabels)
        label->setEnabled(false);
    startButton->setText(QStringLiteral("次の問題"));

    common::stopSound();

    const Round::Judgement judgement = m_round.judge(answerGiven);
    // A sound that cannot be opened leaves the answer unjudged; the player
    // goes on with 次の問題.
    if (!judgement.sound.isEmpty() && !common::playSoundOrReport(this, kAppTitle, soundPath(m_appFolder, judgement.sound)))
        return;
    m_round.count(judgement);
    if (judgement.correct)
        showCorrect();
    else
        showWrong();
}

void QuizWindow::showCorrect()
{
    setQuestionText(QString());
    setQuestionColour(common::rgb(kCorrectText));
    setQuestionText(QStringLiteral("〇〇〇 %1 〇〇〇").arg(kCorrectWords));
    common::announce(questionBox, kCorrectWords);
    nextQuestionTimer->start();
}

void QuizWindow::showWrong()
{
    setQuestionColour(common::rgb(kWrongText));
    setQuestionText(QString());
    setQuestionText(QStringLiteral("××× %1 ×××").arg(kWrongWords));
    common::announce(questionBox, kWrongWords);
    nextQuestionTimer->start();
}

void QuizWindow::moveOnAfterAnswer()
{
    setQuestionText(QString());
    showNextStep();
}

void QuizWindow::showVersionWindow()
{
    if (!m_versionWindow)
        m_versionWindow = new VersionWindow(m_useCountAtStart);
    common::showModeless(m_versionWindow);
}

// A click on 中級 opens the picture whose code was typed over it.
void QuizWindow::openHiddenPicture()
{
    if (m_codeEntry == kMeadowPictureCode) {
        if (!m_meadowPicture)
            m_meadowPicture = new MeadowPictureWindow();
        common::showModeless(m_meadowPicture);
    } else if (m_codeEntry == kSunsetPictureCode) {
        if (!m_sunsetPicture)
            m_sunsetPicture = new SunsetPictureWindow();
        common::showModeless(m_sunsetPicture);
    } else if (m_codeEntry != 0) {
        common::messageBox(this, kAppTitle, QStringLiteral("パスワードが違います。"));
    }
}

void QuizWindow::switchSound()
{
    // The tooltip names what the next click will do.
    advancedLabel->setToolTip(m_round.toggleSound() ? kSoundOffTip : kSoundOnTip);
    saveChanges();
}

void QuizWindow::showExplanation()
{
    if (!m_explanationWindow)
        m_explanationWindow = new ExplanationWindow(m_questionFolder);
    common::showModeless(m_explanationWindow);
}

// After a click in the question box: the box gives up the input focus.
void QuizWindow::takeFocusFromQuestionBox()
{
    questionBox->setEnabled(false);
    questionBox->setEnabled(true);
}

bool QuizWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return routeKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
    case QEvent::MouseMove:
        followPointer(static_cast<QWidget *>(watched));
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == questionBox->viewport()) {
            showExplanation();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == questionBox->viewport())
            takeFocusFromQuestionBox();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Every key of the window: the window handles it first, then passes on to
// the control that has the focus only what is the control's own. True when
// the key goes no further.
bool QuizWindow::routeKey(QWidget *receiver, QKeyEvent *event)
{
    const int key = event->key();
    if (receiver == this) {
        // No control has taken the key: Tab and Backtab move the focus on
        // (Qt does so only without Control or Alt), every other key is the
        // window's.
        if (isTab(key) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        dispatchKey(key);
        event->accept();
        return true;
    }
    // A control keeps Tab and Backtab to move the focus on, and a button or
    // clickable label is pressed by Space, Return and Enter as well; no other
    // key reaches a control.
    if (isTab(key))
        return false;
    dispatchKey(key);
    return !(isPressKey(key) && common::isClickable(receiver));
}

// What a key does in the quiz, wherever the focus is: it answers, opens the
// explanation (F1) or goes into the hidden code.
void QuizWindow::dispatchKey(int key)
{
    answerByKey(digitOf(key));
    if (key == Qt::Key_F1)
        showExplanation();
    followCodeKey(key);

    // Takes the input focus away from the question box.
    questionBox->setVisible(false);
    questionBox->setVisible(true);
}

// 1 is Ｏ or choice １, 3 is × or choice ３, 2 is choice ２. While the
// pointer rests on the 中級 label the digits 1 and 2 are meant for the code,
// so they choose nothing there.
void QuizWindow::answerByKey(int digit)
{
    if (digit == 1) {
        if (!m_pointerOnIntermediateLabel && choiceLabels[0]->isEnabled())
            judgeAnswer(1);
        if (trueButton->isEnabled())
            judgeAnswer(1);
    } else if (digit == 2) {
        if (!m_pointerOnIntermediateLabel && choiceLabels[1]->isEnabled())
            judgeAnswer(2);
    } else if (digit == 3) {
        if (choiceLabels[2]->isEnabled())
            judgeAnswer(3);
        if (falseButton->isEnabled())
            judgeAnswer(0);
    }
}

// While the pointer rests on 中級 the codes' digits go into the code entry;
// other digits, and digits typed elsewhere, leave it as it is, and so does
// F1; any other key clears it.
void QuizWindow::followCodeKey(int key)
{
    const int digit = digitOf(key);
    if (digit >= 0) {
        if (isCodeDigit(digit) && m_pointerOnIntermediateLabel)
            m_codeEntry = codeStep(m_codeEntry, digit);
    } else if (key != Qt::Key_F1) {
        m_codeEntry = 0;
    }
}

// Where the pointer rests: a move over the 中級 label puts it there (what was
// typed is kept); a move over the window or any other control that follows
// the pointer takes it off and clears the code entry. The answer controls do
// not follow the pointer: passing over them changes nothing.
void QuizWindow::followPointer(QWidget *under)
{
    if (under == intermediateLabel) {
        m_pointerOnIntermediateLabel = true;
        return;
    }
    const bool answerControl = under == trueButton || under == falseButton
        || std::find(choiceCircles.begin(), choiceCircles.end(), under) != choiceCircles.end()
        || std::find(choiceLabels.begin(), choiceLabels.end(), under) != choiceLabels.end();
    if (answerControl)
        return;
    m_pointerOnIntermediateLabel = false;
    m_codeEntry = 0;
}

void QuizWindow::closeEvent(QCloseEvent *event)
{
    if (m_loaded)
        shutDown();
    m_loaded = false;
    event->accept();
}

// What is left of the record goes to the settings store, and the sound
// stops.
void QuizWindow::shutDown()
{
    saveChanges();
    common::stopSound();
}

// The values of the record this copy changed reach the store as they
// change; a store that cannot be written is told once.
void QuizWindow::saveChanges()
{
    if (!m_keeper.update(m_round.recordToStore()))
        common::settingsNotSavedMessage(this, kAppTitle, m_keeper.store());
}

void QuizWindow::setQuestionStyle(int points, const QColor &colour)
{
    m_questionFont = questionFont(points);
    questionBox->setFont(m_questionFont);
    setQuestionColour(colour);
}

void QuizWindow::setQuestionColour(const QColor &colour)
{
    common::setBaseColor(questionBox, common::rgb(kTextBack));
    common::setTextColor(questionBox, colour);
}

void QuizWindow::setQuestionText(const QString &text)
{
    questionBox->setPlainText(common::breakLongLines(text));
    // The box has no scroll bar: a text longer than it holds at its size is
    // drawn smaller, so it is read whole.
    common::fitFont(questionBox, m_questionFont);
}

} // namespace quendrilo
