#include "menuwindow.h"

#include "aboutbox.h"
#include "descriptionviewer.h"
#include "apptitle.h"

#include "common/appfolder.h"
#include "common/bytenames.h"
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
    const char *file;        // in the launcher's folder
    const char *description; // the description text's name
};

constexpr Program kPrograms[] = {
#ifdef Q_OS_WIN
    {"Veskalind", "Veskalind.EXE", "Veskalind"},
    {"Brenquist", "Brenquist.EXE", "Brenquist"},
    {"Hobrenzel", "Hobrenzel.EXE", "Hobrenzel"},
    {"Quendrilo", "Quendriloその２.exe", "Quendrilo"},
#else
    {"Veskalind", "Veskalind", "Veskalind"},
    {"Brenquist", "Brenquist", "Brenquist"},
    {"Hobrenzel", "Hobrenzel", "Hobrenzel"},
    // The data folder next to it is "Quendriloその２", so the program keeps
    // its Windows file name here too.
    {"Quendrilo", "Quendriloその２.exe", "Quendrilo"},
#endif
};

constexpr int kButtonX[] = {240, 2160, 240, 2160};
constexpr int kButtonY[] = {960, 960, 2040, 2040};

// The data folders, and the sounds in the first.
const QString kSoundFolder = QStringLiteral("サウンド");
const QString kTextFolder = QStringLiteral("Fennowicktext");
const QString kMusic = QStringLiteral("Tollimark1.mid");
// The music starts once the menu is drawn, or this long after it is shown
// if it is not drawn by then.
constexpr int kMusicAtLatestMs = 250;
const QString kClick = QStringLiteral("CLICK.WAV");
const QString kRightClick = QStringLiteral("GS1.WAV");

} // namespace

MenuWindow::MenuWindow(const QString &appFolder, QWidget *parent)
    : QWidget(parent)
    , m_appFolder(appFolder.isNull() ? common::appFolder() : appFolder)
{
    setWindowTitle(QStringLiteral("Fennowick"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
    common::setAccessibleWindowRole(this, common::WindowRole::Frame);
    common::setBackColor(this, common::rgb(0x00FF00));
    common::resizeTwips(this, 3972, 3240);

    titleLabel = new common::Label(QStringLiteral("Fennowick"), this);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setBorder(common::Label::Border::FixedSingle);
    titleLabel->setOpaque(common::rgb(0x0000FF));
    titleLabel->setForeColor(common::rgb(0xFFFF00));
    titleLabel->setFont(common::windowFont(common::kGothicFace, 19.8, true));
    titleLabel->setToolTip(QStringLiteral("クリックでバージョン情報"));
    common::placeTwips(titleLabel, 240, 240, 3495, 495);
    connect(titleLabel, &common::Label::mouseUp, this, &MenuWindow::showAboutOrSuiteDescription);
    // By keys as by the mouse: Space or Return the about box, the
    // context-menu key the suite's description.
    common::makeClickable(titleLabel, QStringLiteral("Fennowick"), common::KeyClicks::LeftAndRight);
    titleLabel->setAccessibleDescription(QStringLiteral("押すとバージョン情報、メニュー キーで説明"));

    for (int i = 0; i < 4; ++i) {
        auto *b = new common::GraphicalButton(QString::fromUtf8(kPrograms[i].caption), this);
        b->setFont(common::windowFont(common::kGothicFace, 16.2, true));
        b->setCursor(common::pointingHandCursor());
        common::placeTwips(b, kButtonX[i], kButtonY[i], 1575, 975);
        connect(b, &common::GraphicalButton::mouseUp, this, [this, i](int mouseButton, QPoint) {
            startOrDescribeProgram(i, mouseButton);
        });
        // Space or Return starts the program, the context-menu key shows its
        // description.
        common::makeClickable(b, b->text(), common::KeyClicks::LeftAndRight);
        b->setAccessibleDescription(QStringLiteral("押すと起動、メニュー キーで説明"));
        programButtons[i] = b;
    }
    paintProgramButtons(ColourRotation::designColours());
    // The first program's button has the focus at start, the title label
    // comes first by Tab from the last button.
    programButtons[0]->setFocus();

    // The rotation waits for the window's first activation to set its interval.
    connect(&colourTimer, &QTimer::timeout, this, &MenuWindow::rotateColours);
    auto *activation = new common::ActivationWatcher(this);
    connect(activation, &common::ActivationWatcher::activated, this, &MenuWindow::startColourRotation);

    common::centreOnScreen(this);
}

MenuWindow::~MenuWindow() = default;

void MenuWindow::paintEvent(QPaintEvent *event)
{
    // The title is fitted to its box as the window is first drawn (the
    // window is drawn before its controls): measuring text needs the
    // system's fonts set up, which would hold back the window's appearance.
    if (!m_titleFitted) {
        m_titleFitted = true;
        common::fitFont(titleLabel, titleLabel->font());
    }
    QWidget::paintEvent(event);
    // The music starts as soon as the menu has been drawn on the screen:
    // opening the tune takes longer than drawing the whole menu, which must
    // not wait for it.
    if (!m_musicStarted && isVisible())
        QTimer::singleShot(0, this, &MenuWindow::startMusicOnce);
}

void MenuWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A menu that is not drawn at once (started minimized, or covered)
    // still starts its music.
    if (!m_musicStarted)
        QTimer::singleShot(kMusicAtLatestMs, this, &MenuWindow::startMusicOnce);
}

void MenuWindow::startMusicOnce()
{
    if (m_musicStarted)
        return;
    m_musicStarted = true;
    openAndPlay(soundFile(kMusic));
}

void MenuWindow::startColourRotation()
{
    if (colourTimer.interval() != ColourRotation::kIntervalMs || !colourTimer.isActive())
        colourTimer.start(ColourRotation::kIntervalMs);
}

void MenuWindow::rotateColours()
{
    paintProgramButtons(m_rotation.tick());
}

void MenuWindow::paintProgramButtons(const ColourRotation::Colours &colours)
{
    for (int i = 0; i < 4; ++i)
        programButtons[i]->setBackColor(common::rgb(colours[i]));
}

QString MenuWindow::soundFile(const QString &name) const
{
    // The folders' names may be stored in UTF-8 or in Windows-31J bytes.
    return common::entryPath(common::entryPath(m_appFolder, kSoundFolder), name);
}

bool MenuWindow::openAndPlay(const QString &file)
{
    return common::playSoundOrReport(this, kAppTitle, file);
}

void MenuWindow::startOrDescribeProgram(int program, int mouseButton)
{
    common::stopSound();
    const Program &chosen = kPrograms[program];
    if (mouseButton == common::LeftButton) {
        if (!openAndPlay(soundFile(kClick)))
            return;
        // Started directly, with no shell in between: the path is one argument.
        QProcess::startDetached(common::entryPath(m_appFolder, QString::fromUtf8(chosen.file)), {}, m_appFolder);
    } else if (mouseButton == common::RightButton) {
        if (!openAndPlay(soundFile(kRightClick)))
            return;
        showDescription(QString::fromUtf8(chosen.description));
    }
}

void MenuWindow::showAboutOrSuiteDescription(int mouseButton)
{
    if (mouseButton == common::LeftButton)
        showAboutBox();
    else if (mouseButton == common::RightButton)
        showDescription(QStringLiteral("Fennowick"));
}

void MenuWindow::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    restartOrStopMusic(common::buttonCode(event->button()));
}

void MenuWindow::restartOrStopMusic(int mouseButton)
{
    const QString music = soundFile(kMusic);
    if (common::isOrdinaryFile(music) && mouseButton == common::LeftButton) {
        openAndPlay(music);
    } else if (mouseButton == common::RightButton) {
        common::stopSound();
    }
}

void MenuWindow::showDescription(const QString &name)
{
    const QString path =
        common::entryPath(common::entryPath(m_appFolder, kTextFolder), name + QStringLiteral("について.txt"));
    const std::optional<QStringList> lines = common::isOrdinaryFile(path) ? common::readTextLines(path)
                                                                          : std::nullopt;
    if (!lines) {
        common::messageBox(this, kAppTitle,
                           QStringLiteral("ファイルが見つかりません。\n"
                                          "「Fennowicktext」フォルダーを同じところに入れてください。"));
        return;
    }
    // One viewer only: a second description replaces the first.
    if (!m_viewer)
        m_viewer = new DescriptionViewer;
    common::showModeless(m_viewer);
    m_viewer->setWindowTitle(name + QStringLiteral("について"));
    m_viewer->showLines(*lines);
}

void MenuWindow::closeEvent(QCloseEvent *event)
{
    // Closing the menu silences the suite's music and sounds.
    common::stopSound();
    QWidget::closeEvent(event);
}

} // namespace tollimark
