#include "form3.h"

#include "form1.h"
#include "launcher.h"
#include "module1.h"

#include "common/appfolder.h"
#include "common/sound.h"
#include "common/textfile.h"
#include "common/ui/activation.h"
#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/textfit.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QProcess>

namespace tollimark {

namespace {

struct Program
{
    const char *caption;
    const char *file;        // appended to the launcher's folder
    const char *description; // the description text's name
};

constexpr Program kPrograms[] = {
#ifdef Q_OS_WIN
    {"Veskalind", "/Veskalind.EXE", "Veskalind"},
    {"Brenquist", "/Brenquist.EXE", "Brenquist"},
    {"Hobrenzel", "/Hobrenzel.EXE", "Hobrenzel"},
    {"Quendrilo", "/Quendriloその２.exe", "Quendrilo"},
#else
    {"Veskalind", "/Veskalind", "Veskalind"},
    {"Brenquist", "/Brenquist", "Brenquist"},
    {"Hobrenzel", "/Hobrenzel", "Hobrenzel"},
    // The data folder next to it is "Quendriloその２", so the program keeps
    // its Windows file name here too.
    {"Quendrilo", "/Quendriloその２.exe", "Quendrilo"},
#endif
};

constexpr int kButtonX[] = {240, 2160, 240, 2160};
constexpr int kButtonY[] = {960, 960, 2040, 2040};

const QString kMusic = QStringLiteral("/サウンド/Tollimark1.mid");
// The music starts once the menu is drawn, or this long after it is shown
// if it is not drawn by then.
constexpr int kMusicAtLatestMs = 250;
const QString kClick = QStringLiteral("/サウンド/CLICK.WAV");
const QString kRightClick = QStringLiteral("/サウンド/GS1.WAV");

} // namespace

Form3::Form3(const QString &appFolder, QWidget *parent)
    : QWidget(parent)
    , m_appFolder(appFolder.isNull() ? common::appFolder() : appFolder)
{
    setWindowTitle(QStringLiteral("Fennowick"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(0x00FF00));
    common::resizeTwips(this, 3972, 3240);

    Label1 = new common::Label(QStringLiteral("Fennowick"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setBorder(common::Label::Border::FixedSingle);
    Label1->setOpaque(common::rgb(0x0000FF));
    Label1->setForeColor(common::rgb(0xFFFF00));
    Label1->setFont(common::windowFont(common::kGothicFace, 19.8, true));
    Label1->setToolTip(QStringLiteral("クリックでバージョン情報"));
    common::placeTwips(Label1, 240, 240, 3495, 495);
    connect(Label1, &common::Label::mouseUp, this, &Form3::Label1_MouseUp);
    // By keys as by the mouse: Space or Return the about box, the
    // context-menu key the suite's description.
    common::makeClickable(Label1, QStringLiteral("Fennowick"), common::KeyClicks::LeftAndRight);
    Label1->setAccessibleDescription(QStringLiteral("押すとバージョン情報、メニュー キーで説明"));

    for (int i = 0; i < 4; ++i) {
        auto *b = new common::GraphicalButton(QString::fromUtf8(kPrograms[i].caption), this);
        b->setFont(common::windowFont(common::kGothicFace, 16.2, true));
        b->setCursor(common::pointingHandCursor());
        common::placeTwips(b, kButtonX[i], kButtonY[i], 1575, 975);
        connect(b, &common::GraphicalButton::mouseUp, this, [this, i](int button, QPoint) {
            CommandN_MouseUp(i, button);
        });
        // Space or Return starts the program, the context-menu key shows its
        // description.
        common::makeClickable(b, b->text(), common::KeyClicks::LeftAndRight);
        b->setAccessibleDescription(QStringLiteral("押すと起動、メニュー キーで説明"));
        m_buttons[i] = b;
    }
    Command1 = m_buttons[0];
    Command2 = m_buttons[1];
    Command3 = m_buttons[2];
    Command4 = m_buttons[3];
    paintButtons(ColourRotation::designColours());
    // The first program's button has the focus at start, the title label
    // comes first by Tab from the last button.
    Command1->setFocus();

    // The rotation waits for the window's first activation to set its interval.
    connect(&Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);
    auto *activation = new common::ActivationWatcher(this);
    connect(activation, &common::ActivationWatcher::activated, this, &Form3::Form_Activate);

    common::centreOnScreen(this);

    Form_Load();
}

Form3::~Form3() = default;

bool Form3::isOrdinaryFile(const QString &path) const
{
    return common::isOrdinaryFile(path);
}

void Form3::Form_Load()
{
    m_rotation = ColourRotation();
}

void Form3::paintEvent(QPaintEvent *event)
{
    // The title is fitted to its box as the window is first drawn (the
    // window is drawn before its controls): measuring text needs the
    // system's fonts set up, which would hold back the window's appearance.
    if (!m_titleFitted) {
        m_titleFitted = true;
        common::fitFont(Label1, Label1->font());
    }
    QWidget::paintEvent(event);
    // The music starts as soon as the menu has been drawn on the screen:
    // opening the tune takes longer than drawing the whole menu, which must
    // not wait for it.
    if (!m_musicStarted && isVisible())
        QTimer::singleShot(0, this, &Form3::playMusicAtLoad);
}

void Form3::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A menu that is not drawn at once (started minimized, or covered)
    // still starts its music.
    if (!m_musicStarted)
        QTimer::singleShot(kMusicAtLatestMs, this, &Form3::playMusicAtLoad);
}

void Form3::playMusicAtLoad()
{
    if (m_musicStarted)
        return;
    m_musicStarted = true;
    openAndPlay(m_appFolder + kMusic);
}

void Form3::Form_Activate()
{
    if (Timer1.interval() != ColourRotation::kIntervalMs || !Timer1.isActive())
        Timer1.start(ColourRotation::kIntervalMs);
}

void Form3::Timer1_Timer()
{
    paintButtons(m_rotation.tick());
}

void Form3::paintButtons(const ColourRotation::Colours &colours)
{
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setBackColor(common::rgb(colours[i]));
}

bool Form3::openAndPlay(const QString &file)
{
    return common::playSoundOrReport(this, kAppTitle, file);
}

void Form3::CommandN_MouseUp(int index, int button)
{
    common::stopSound();
    const Program &program = kPrograms[index];
    if (button == common::LeftButton) {
        if (!openAndPlay(m_appFolder + kClick))
            return;
        // Started directly, with no shell in between: the path is one argument.
        QProcess::startDetached(m_appFolder + QString::fromUtf8(program.file), {}, m_appFolder);
    } else if (button == common::RightButton) {
        if (!openAndPlay(m_appFolder + kRightClick))
            return;
        m_descriptionName = QString::fromUtf8(program.description);
        ShowDescription();
    }
}

void Form3::Label1_MouseUp(int button, QPoint)
{
    if (button == common::LeftButton) {
        ShowAboutBox();
    } else if (button == common::RightButton) {
        m_descriptionName = QStringLiteral("Fennowick");
        ShowDescription();
    }
}

void Form3::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    Form_MouseUp(common::buttonCode(event->button()));
}

void Form3::Form_MouseUp(int button)
{
    const QString music = m_appFolder + kMusic;
    if (isOrdinaryFile(music) && button == common::LeftButton) {
        openAndPlay(music);
    } else if (button == common::RightButton) {
        common::stopSound();
    }
}

void Form3::ShowDescription()
{
    const QString path = m_appFolder + QStringLiteral("/Fennowicktext/") + m_descriptionName
        + QStringLiteral("について.txt");
    const std::optional<QStringList> lines = isOrdinaryFile(path) ? common::readTextLines(path) : std::nullopt;
    if (!lines) {
        common::messageBox(this, kAppTitle,
                           QStringLiteral("ファイルが見つかりません。\n"
                                          "「Fennowicktext」フォルダーを同じところに入れてください。"));
        return;
    }
    // One viewer only: a second description replaces the first.
    if (!m_viewer)
        m_viewer = new Form1;
    common::showModeless(m_viewer);
    m_viewer->setWindowTitle(m_descriptionName + QStringLiteral("について"));
    m_viewer->showLines(*lines);
}

void Form3::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void Form3::Form_Unload()
{
    common::stopSound();
}

} // namespace tollimark
