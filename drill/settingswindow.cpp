#include "settingswindow.h"

#include "apptitle.h"

#include "common/ui/activation.h"
#include "common/ui/fonts.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/messages.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/placement.h"
#include "common/ui/units.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QRadioButton>

namespace brenquist {

namespace {

constexpr unsigned kBackColour = 0x80FFFF;
constexpr unsigned kButtonColour = 0xC0FFC0;

constexpr const common::FontFace &kCaptionFace = common::kProportionalGothicFace;
constexpr double kCaptionPoints = 11.4;
constexpr double kOptionPoints = 9.0;

const std::array<QString, 7> kMaxNumberCaptions = {
    QStringLiteral("１０"),  QStringLiteral("２０"),  QStringLiteral("３０"),   QStringLiteral("５０"),
    QStringLiteral("１００"), QStringLiteral("５００"), QStringLiteral("１０００"),
};
const std::array<QString, 5> kProblemCountCaptions = {
    QStringLiteral("１０問"), QStringLiteral("２０問"), QStringLiteral("３０問"), QStringLiteral("５０問"),
    QStringLiteral("１００問"),
};
const std::array<QString, 6> kDisplayTimeCaptions = {
    QStringLiteral("０．５秒"), QStringLiteral("１．０秒"), QStringLiteral("１．５秒"),
    QStringLiteral("２．０秒"), QStringLiteral("３．０秒"), QStringLiteral("無限大"),
};

template <std::size_t N>
QButtonGroup *makeOptions(common::Frame *frame, std::array<QRadioButton *, N> &options,
                          const std::array<QString, N> &captions)
{
    auto *group = new QButtonGroup(frame);
    for (std::size_t i = 0; i < N; ++i) {
        auto *option = new QRadioButton(captions[i], frame);
        option->setFont(common::windowFont(kCaptionFace, kOptionPoints));
        // The hand belongs to the frames; the options keep the ordinary arrow.
        option->setCursor(Qt::ArrowCursor);
        common::placeTwips(option, 240, 360 + 240 * int(i), 975, 255);
        group->addButton(option, int(i));
        options[i] = option;
    }
    return group;
}

common::Frame *makeFrame(const QString &caption, QWidget *parent)
{
    auto *frame = new common::Frame(caption, parent);
    frame->setFont(common::windowFont(kCaptionFace, kCaptionPoints, true));
    frame->setCursor(common::pointingHandCursor());
    return frame;
}

} // namespace

SettingsWindow::SettingsWindow(SettingsKeeper &settings, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_settings(settings)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kAppTitle + QStringLiteral("の設定"));
    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    // Escape closes it as its close box does, which saves the settings.
    common::closeOnEscape(this);
    common::setBackColor(this, common::rgb(kBackColour));
    common::resizeTwips(this, 4488, 2328);
    common::fixSize(this, size());

    maxNumberFrame = makeFrame(QStringLiteral("最大数"), this);
    common::placeTwips(maxNumberFrame, 120, 120, 1335, 2175);
    problemCountFrame = makeFrame(QStringLiteral("問題数"), this);
    common::placeTwips(problemCountFrame, 1560, 120, 1335, 1695);
    displayTimeFrame = makeFrame(QStringLiteral("表示時間"), this);
    common::placeTwips(displayTimeFrame, 3000, 120, 1335, 2175);

    m_maxNumberGroup = makeOptions(maxNumberFrame, maxNumberOptions, kMaxNumberCaptions);
    m_problemCountGroup = makeOptions(problemCountFrame, problemCountOptions, kProblemCountCaptions);
    m_displayTimeGroup = makeOptions(displayTimeFrame, displayTimeOptions, kDisplayTimeCaptions);
    // The options overlap by a pixel, so the arrow keys go by the group's order.
    for (QButtonGroup *group : {m_maxNumberGroup, m_problemCountGroup, m_displayTimeGroup})
        common::arrowKeysSelect(group);

    okButton = new common::GraphicalButton(QStringLiteral("Ｏ Ｋ"), this);
    okButton->setBackColor(common::rgb(kButtonColour));
    okButton->setFont(common::windowFont(kCaptionFace, kCaptionPoints, true));
    okButton->setCursor(common::pointingHandCursor());
    common::placeTwips(okButton, 1560, 1920, 1335, 375);

    // The counts a running drill has reached cannot be chosen.
    for (int i = 0; i < int(problemCountOptions.size()); ++i)
        showProblemCountWithdrawn(i, m_settings.isProblemCountWithdrawn(i));

    connect(m_maxNumberGroup, &QButtonGroup::idClicked, this, &SettingsWindow::chooseMaxNumber);
    connect(m_problemCountGroup, &QButtonGroup::idClicked, this, &SettingsWindow::chooseProblemCount);
    connect(m_displayTimeGroup, &QButtonGroup::idClicked, this, &SettingsWindow::chooseDisplayTime);
    // "Ｏ Ｋ" closes the window, which saves the settings.
    connect(okButton, &QPushButton::clicked, this, &SettingsWindow::close);
    connect(&m_settings, &SettingsKeeper::settingsChanged, this, &SettingsWindow::showSettings);
    connect(&m_settings, &SettingsKeeper::problemCountWithdrawn, this, &SettingsWindow::showProblemCountWithdrawn);
    connect(new common::ActivationWatcher(this), &common::ActivationWatcher::activated, this,
            &SettingsWindow::reloadSettings);

    reloadSettings();
}

void SettingsWindow::reloadSettings()
{
    m_settings.reload(SettingsKeeper::Copy::SettingsWindow);
}

void SettingsWindow::chooseMaxNumber(int index)
{
    tellIfNotSaved(m_settings.setMaxNumber(SettingsKeeper::Copy::SettingsWindow, kMaxNumberValues[index]));
}

void SettingsWindow::chooseProblemCount(int index)
{
    tellIfNotSaved(m_settings.setProblemCount(SettingsKeeper::Copy::SettingsWindow, kProblemCountValues[index]));
}

void SettingsWindow::chooseDisplayTime(int index)
{
    tellIfNotSaved(m_settings.setDisplayTime(SettingsKeeper::Copy::SettingsWindow, kDisplayTimeValues[index]));
}

// Checks the options of the window's copy; a value outside a group's list
// leaves that group as it is.
void SettingsWindow::showSettings(SettingsKeeper::Copy copy)
{
    if (copy != SettingsKeeper::Copy::SettingsWindow)
        return;
    const DrillSettings &values = m_settings.settings(copy);
    if (const int i = optionIndex(kMaxNumberValues, values.maxNumber); i >= 0)
        maxNumberOptions[i]->setChecked(true);
    if (const int i = optionIndex(kProblemCountValues, values.problemCount); i >= 0)
        problemCountOptions[i]->setChecked(true);
    if (const int i = optionIndex(kDisplayTimeValues, values.displayTime); i >= 0)
        displayTimeOptions[i]->setChecked(true);
}

void SettingsWindow::showProblemCountWithdrawn(int index, bool withdrawn)
{
    problemCountOptions[index]->setEnabled(!withdrawn);
}

void SettingsWindow::closeEvent(QCloseEvent *event)
{
    tellIfNotSaved(m_settings.save(SettingsKeeper::Copy::SettingsWindow));
    event->accept();
}

// A choice or a closing that could not reach the store's file is told, once
// a run.
void SettingsWindow::tellIfNotSaved(bool saved)
{
    if (!saved)
        common::settingsNotSavedMessage(this, kAppTitle, m_settings.store());
}

} // namespace brenquist
