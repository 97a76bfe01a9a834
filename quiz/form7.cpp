#include "form7.h"

#include "form8.h"
#include "form9.h"
#include "pictureform.h"
#include "shape.h"

#include "common/appfolder.h"
#include "common/settingsstore.h"
#include "common/sound.h"
#include "common/textfile.h"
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
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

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
const QString kFolderMessage = QStringLiteral("「Quendriloその２」フォルダーを同じところに入れてください");
const QString kQuestionFileNotice = QStringLiteral(
    "「Quendriloその２」の中に，「Quendrilo‐100」「Quendrilo‐200」「Quendrilo‐300」があるか確認してください。");
const QString kSoundOnTip = QStringLiteral("クリックで効果音 ＯＮ");
const QString kSoundOffTip = QStringLiteral("クリックで効果音 ＯＦＦ");

QFont text1Font(int points)
{
    return common::windowFont(common::kProportionalGothicFace, points, true);
}

} // namespace

Form7::Form7(const QString &appFolder, QWidget *parent)
    : QWidget(parent, common::kFixedSingleBorder)
    , m_appFolderGiven(appFolder)
{
    buildControls();
}

Form7::~Form7()
{
    // Secondary windows are top-level windows of their own (they may stay
    // open after this one closes); whatever is left goes with the form.
    delete m_form8.data();
    delete m_form9.data();
    delete m_form14.data();
    delete m_form15.data();
}

void Form7::buildControls()
{
    setWindowTitle(kAppTitle);
    setWindowIcon(common::suiteIcon(QStringLiteral(":/quiz/icon.png")));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(kWindowBack));
    setFixedSize(common::px(4680), common::px(3204));
    setMouseTracking(true);

    const QCursor hand = common::pointingHandCursor();

    Command1 = new common::GraphicalButton(QStringLiteral("開始"), this);
    common::placeTwips(Command1, 240, 120, 1335, 375);
    Command1->setBackColor(common::rgb(kStartBack));
    Command1->setCursor(hand);
    Command1->setMouseTracking(true);

    const auto makeLevelLabel = [this](const QString &caption, int x) {
        auto *label = new common::Label(caption, this);
        common::placeTwips(label, x, 240, 735, 255);
        label->setAlignment(Qt::AlignCenter);
        label->setOpaque(common::rgb(kNormal));
        label->setMouseTracking(true);
        return label;
    };
    Label1 = makeLevelLabel(QStringLiteral("初級"), 1800);
    Label1->setToolTip(QStringLiteral("クリックでバージョン情報"));
    Label2 = makeLevelLabel(QStringLiteral("中級"), 2760);
    Label3 = makeLevelLabel(QStringLiteral("上級"), 3720);

    Text1 = new QPlainTextEdit(this);
    common::placeTwips(Text1, 240, 720, 4215, 1335);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setToolTip(QStringLiteral("ダブルクリックで説明"));
    Text1->viewport()->setCursor(Qt::IBeamCursor);
    Text1->setMouseTracking(true);
    Text1->viewport()->setMouseTracking(true);
    setText1Style(12, Qt::black);

    Command2 = new common::GraphicalButton(QStringLiteral("Ｏ"), this);
    common::placeTwips(Command2, 240, 2280, 975, 615);
    Command2->setFont(common::windowFont(common::kProportionalGothicFace, 30));
    Command3 = new common::GraphicalButton(QStringLiteral("×"), this);
    common::placeTwips(Command3, 3480, 2280, 975, 615);
    Command3->setFont(common::windowFont(common::kProportionalGothicFace, 36));
    for (common::GraphicalButton *button : {Command2, Command3}) {
        button->setBackColor(common::rgb(kNormal));
        button->setEnabled(false);
        button->setCursor(hand);
        button->setAttribute(Qt::WA_NoMousePropagation);
    }

    const QStringList choices{QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３")};
    for (int i = 0; i < 3; ++i) {
        const int x = 1440 + 600 * i;
        Shapes[i] = new Shape(this);
        common::placeTwips(Shapes[i], x, 2280, 615, 495);
        Shapes[i]->setBackColor(common::rgb(kNormal));

        Labels[i] = new common::Label(choices[i], this);
        common::placeTwips(Labels[i], x, 2280, 615, 495);
        Labels[i]->setAlignment(Qt::AlignCenter);
        Labels[i]->setFont(common::windowFont(common::kProportionalGothicFace, 20.4, true));
        Labels[i]->setEnabled(false);
        Labels[i]->setCursor(hand);
        Labels[i]->setAttribute(Qt::WA_NoMousePropagation);
        connect(Labels[i], &common::Label::clicked, this, [this, i] { Label_Click(i); });
    }

    // By keys and through the accessibility bus as by the mouse. Command1's
    // name is its caption, which tells the round's step.
    common::makeClickable(Label1, Label1->text());
    common::makeClickable(Label2, Label2->text());
    common::makeClickable(Label3, Label3->text());
    for (int i = 0; i < 3; ++i)
        common::makeClickable(Labels[i], QStringLiteral("選択肢 %1").arg(choices[i]));
    Command2->setAccessibleName(QStringLiteral("Ｏ（正しい）"));
    Command3->setAccessibleName(QStringLiteral("×（正しくない）"));
    common::setAccessibleBox(Text1, QStringLiteral("問題"));
    Text1->setAccessibleDescription(QStringLiteral("F1 かダブルクリックで説明"));

    Timer1 = new QTimer(this);

    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form7::Command3_Click);
    connect(Label1, &common::Label::clicked, this, &Form7::Label1_Click);
    connect(Label1, &common::Label::doubleClicked, this, &Form7::Label1_Click);
    connect(Label2, &common::Label::clicked, this, &Form7::Label2_Click);
    connect(Label3, &common::Label::clicked, this, &Form7::Label3_Click);
    connect(Label1, &common::Label::mouseMove, this, &Form7::pointerMovedOff);
    connect(Label3, &common::Label::mouseMove, this, &Form7::pointerMovedOff);
    // Resting on the 中級 label arms the code entry; what was typed is kept.
    connect(Label2, &common::Label::mouseMove, this, [this] { m_pointerOnLabel2 = true; });
    connect(Timer1, &QTimer::timeout, this, &Form7::Timer1_Timer);

    // The window sees every key before its controls do, and it also follows
    // the pointer over the controls whose moves it handles.
    for (QWidget *control : {static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                             static_cast<QWidget *>(Command3), static_cast<QWidget *>(Text1),
                             static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
                             static_cast<QWidget *>(Label3), static_cast<QWidget *>(Labels[0]),
                             static_cast<QWidget *>(Labels[1]), static_cast<QWidget *>(Labels[2])})
        control->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);

    common::centreOnScreen(this);
}

bool Form7::Form_Load()
{
    m_pointerOnLabel2 = false;
    m_codeEntry = 0;
    Timer1->setInterval(Round::kNextQuestionMs);

    m_round = Round(readQuizRecord(common::SettingsStore()));
    if (const std::optional<QString> &greeting = m_round.greeting()) {
        setText1Style(10, common::rgb(kGreetingText));
        setText1(*greeting);
    }

    m_appFolder = common::appFolderFrom(m_appFolderGiven);
    if (!LoadAnswerKeys())
        return false;

    Label3->setToolTip(m_round.soundOn() ? kSoundOffTip + QLatin1Char(' ') : kSoundOnTip + QLatin1Char(' '));
    common::stopSound();
    m_loaded = true;
    return true;
}

bool Form7::LoadAnswerKeys()
{
    const KeyFileResult result = parseAnswerKeys(common::readTextLines(keyFilePath(m_appFolder)));
    switch (result.error) {
    case KeyFileResult::Error::None:
        m_round.setKeys(result.keys);
        return true;
    case KeyFileResult::Error::FolderMessage:
        common::startupFailure(this, kAppTitle, kFolderMessage);
        return false;
    case KeyFileResult::Error::MissingKey:
        common::startupFailure(this, kAppTitle, missingKeyMessage(result));
        return false;
    }
    return false;
}

void Form7::Command1_Click()
{
    setText1Style(12, Qt::black);
    Timer1->stop();

    const Round::Step step = m_round.next();
    Command1->setText(QStringLiteral("問題 %1").arg(step.roundStep));
    if (step.roundEnd) {
        showRoundEnd(step.percentage);
        return;
    }
    showLevel(step.level);
    LoadQuestion(step);
}

// Each level changes only what differs from the level before it.
void Form7::showLevel(int level)
{
    switch (level) {
    case 1:
        Label1->setOpaque(common::rgb(kHighlight));
        Command2->setEnabled(true);
        Command3->setEnabled(true);
        for (common::Label *label : Labels)
            label->setEnabled(false);
        Command2->setBackColor(common::rgb(kHighlight));
        Command3->setBackColor(common::rgb(kHighlight));
        break;
    case 2:
        Label1->setOpaque(common::rgb(kNormal));
        Label2->setOpaque(common::rgb(kHighlight));
        Command2->setEnabled(true);
        Command3->setEnabled(true);
        for (common::Label *label : Labels)
            label->setEnabled(false);
        break;
    default:
        Label2->setOpaque(common::rgb(kNormal));
        Label3->setOpaque(common::rgb(kHighlight));
        Command2->setBackColor(common::rgb(kNormal));
        Command3->setBackColor(common::rgb(kNormal));
        for (Shape *shape : Shapes)
            shape->setBackColor(common::rgb(kHighlight));
        for (common::Label *label : Labels)
            label->setEnabled(true);
        Command2->setEnabled(false);
        Command3->setEnabled(false);
        break;
    }
}

void Form7::showRoundEnd(int percentage)
{
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    for (common::Label *label : Labels)
        label->setEnabled(false);
    for (Shape *shape : Shapes)
        shape->setBackColor(common::rgb(kNormal));
    Label3->setOpaque(common::rgb(kNormal));
    setText1Style(15, Qt::black);
    setText1(QStringLiteral("正解率 %1 ％でした").arg(percentage));
    Command1->setText(QStringLiteral("続ける"));
}

void Form7::LoadQuestion(const Round::Step &step)
{
    const int levelBase = 100 * step.level;
    const std::optional<QStringList> lines =
        readQuestionLines(questionFilePath(m_appFolder, levelBase), step.questionNo - levelBase);
    if (!lines) {
        common::messageBox(this, kAppTitle, kFolderMessage);
        setText1(kQuestionFileNotice);
        m_round.questionUnreadable();
        return;
    }
    QString text;
    for (const QString &line : *lines)
        text += line + QLatin1Char('\n');
    setText1(text);
}

void Form7::JudgeAnswer(int answerGiven)
{
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    for (common::Label *label : Labels)
        label->setEnabled(false);
    Command1->setText(QStringLiteral("次の問題"));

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

void Form7::showCorrect()
{
    setText1(QString());
    setText1Colour(common::rgb(kCorrectText));
    setText1(QStringLiteral("〇〇〇 よくできました! 〇〇〇"));
    Timer1->start();
}

void Form7::showWrong()
{
    setText1Colour(common::rgb(kWrongText));
    setText1(QString());
    setText1(QStringLiteral("××× ざんねんでした ×××"));
    Timer1->start();
}

void Form7::Command2_Click()
{
    JudgeAnswer(1); // Ｏ
}

void Form7::Command3_Click()
{
    JudgeAnswer(0); // ×
}

void Form7::Label_Click(int index)
{
    JudgeAnswer(index + 1); // １, ２, ３
}

void Form7::Timer1_Timer()
{
    setText1(QString());
    Command1_Click();
}

void Form7::Label1_Click()
{
    if (!m_form9)
        m_form9 = new Form9();
    common::showModeless(m_form9);
}

void Form7::Label2_Click()
{
    if (m_codeEntry == kHiddenCode1) {
        if (!m_form14)
            m_form14 = new Form14();
        common::showModeless(m_form14);
    } else if (m_codeEntry == kHiddenCode2) {
        if (!m_form15)
            m_form15 = new Form15();
        common::showModeless(m_form15);
    } else if (m_codeEntry != 0) {
        common::messageBox(this, kAppTitle, QStringLiteral("パスワードが違います。"));
    }
}

void Form7::Label3_Click()
{
    // The tooltip names what the next click will do.
    Label3->setToolTip(m_round.toggleSound() ? kSoundOffTip : kSoundOnTip);
}

void Form7::Text1_DblClick()
{
    showExplanation();
}

void Form7::Text1_MouseUp()
{
    // Takes the input focus away from the question box.
    Text1->setEnabled(false);
    Text1->setEnabled(true);
}

void Form7::showExplanation()
{
    if (!m_form8)
        m_form8 = new Form8(m_appFolder);
    common::showModeless(m_form8);
}

void Form7::Form_KeyDown(int key)
{
    const int digit = key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;

    // Answer keys: 1 is Ｏ or choice １, 3 is × or choice ３, 2 is choice ２.
    // While the pointer rests on the 中級 label the digits 1 and 2 are meant
    // for the code, so they choose nothing there.
    if (digit == 1) {
        if (!m_pointerOnLabel2 && Labels[0]->isEnabled())
            Label_Click(0);
        if (Command2->isEnabled())
            Command2_Click();
    } else if (digit == 2) {
        if (!m_pointerOnLabel2 && Labels[1]->isEnabled())
            Label_Click(1);
    } else if (digit == 3) {
        if (Labels[2]->isEnabled())
            Label_Click(2);
        if (Command3->isEnabled())
            Command3_Click();
    }
    if (key == Qt::Key_F1)
        showExplanation();

    // Code entry.
    if (digit >= 0) {
        if (isCodeDigit(digit) && m_pointerOnLabel2)
            m_codeEntry = codeStep(m_codeEntry, digit);
    } else if (key != Qt::Key_F1) {
        m_codeEntry = 0;
    }

    // Takes the input focus away from the question box.
    Text1->setVisible(false);
    Text1->setVisible(true);
}

void Form7::pointerMovedOff()
{
    m_pointerOnLabel2 = false;
    m_codeEntry = 0;
}

void Form7::keyPressEvent(QKeyEvent *event)
{
    Form_KeyDown(event->key());
    event->accept();
}

void Form7::mouseMoveEvent(QMouseEvent *event)
{
    pointerMovedOff();
    QWidget::mouseMoveEvent(event);
}

bool Form7::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        // Focus moves with Tab; Space and Return still press a focused button
        // or clickable label.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
        Form_KeyDown(key);
        const bool buttonKey
            = (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && watched != Text1;
        return !buttonKey;
    }
    case QEvent::MouseMove:
        if (watched == Command1 || watched == Text1 || watched == Text1->viewport())
            pointerMovedOff();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Text1->viewport()) {
            Text1_DblClick();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Text1->viewport())
            Text1_MouseUp();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form7::closeEvent(QCloseEvent *event)
{
    if (m_loaded)
        Form_Unload();
    m_loaded = false;
    event->accept();
}

void Form7::Form_Unload()
{
    common::SettingsStore store;
    if (!writeQuizRecord(store, m_round.recordToStore()))
        common::settingsNotSavedMessage(this, kAppTitle, store.filePath());
    common::stopSound();
}

void Form7::setText1Style(int points, const QColor &colour)
{
    m_text1Font = text1Font(points);
    Text1->setFont(m_text1Font);
    setText1Colour(colour);
}

void Form7::setText1Colour(const QColor &colour)
{
    common::setBaseColor(Text1, common::rgb(kTextBack));
    common::setTextColor(Text1, colour);
}

void Form7::setText1(const QString &text)
{
    Text1->setPlainText(common::breakLongLines(text));
    // The box has no scroll bar: a text longer than it holds at its size is
    // drawn smaller, so it is read whole.
    common::fitFont(Text1, m_text1Font);
}

} // namespace quendrilo
