/*
 * Shows the drill's three settings as radio-button groups inside captioned frames, and keeps the
 * chosen values in m_settingValues. Form_Load reads the store at construction and again on every
 * activation, then checks the matching options by calling the same handlers that a user's click
 * reaches. Each handler writes its group's value into the working copy. Closing by the OK button,
 * the close box or Escape runs Form_Unload, which writes the working copy back and only reports a
 * failed save.
 */
#include "form10.h"

#include "common/settingsstore.h"
#include "common/ui/activation.h"
#include "common/ui/fonts.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/messages.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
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

const std::array<QString, 7> kOption1Captions = {
    QStringLiteral("１０"),  QStringLiteral("２０"),  QStringLiteral("３０"),   QStringLiteral("５０"),
    QStringLiteral("１００"), QStringLiteral("５００"), QStringLiteral("１０００"),
};
const std::array<QString, 5> kOption2Captions = {
    QStringLiteral("１０問"), QStringLiteral("２０問"), QStringLiteral("３０問"), QStringLiteral("５０問"),
    QStringLiteral("１００問"),
};
const std::array<QString, 6> kOption3Captions = {
    QStringLiteral("０．５秒"), QStringLiteral("１．０秒"), QStringLiteral("１．５秒"),
    QStringLiteral("２．０秒"), QStringLiteral("３．０秒"), QStringLiteral("無限大"),
};

// Builds one option per caption, stacked down the frame. Index 2, for example, lands at 360 + 240
// × 2 = 840. The options and captions arrays must share N, so a caption list whose length differs
// from its option array does not compile.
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
        // The button id is the caption's index. idClicked passes it to the Option*_Click handlers,
        // which use it to index the matching k*Values array, so captions must be listed in the
        // same order as those values.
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

Form10::Form10(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    // The window is deleted once it closes, so each close, by any route, ends this object after
    // closeEvent has saved.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Brenquistの設定"));
    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    // Escape closes it as its close box does, which saves the settings.
    common::closeOnEscape(this);
    common::setBackColor(this, common::rgb(kBackColour));
    common::resizeTwips(this, 4488, 2328);
    // The size is fixed only after resizeTwips has set it, so the window cannot be resized away
    // from the laid-out frames.
    setFixedSize(size());

    Frame1 = makeFrame(QStringLiteral("最大数"), this);
    common::placeTwips(Frame1, 120, 120, 1335, 2175);
    Frame2 = makeFrame(QStringLiteral("問題数"), this);
    common::placeTwips(Frame2, 1560, 120, 1335, 1695);
    Frame3 = makeFrame(QStringLiteral("表示時間"), this);
    common::placeTwips(Frame3, 3000, 120, 1335, 2175);

    m_option1Group = makeOptions(Frame1, Option1, kOption1Captions);
    m_option2Group = makeOptions(Frame2, Option2, kOption2Captions);
    m_option3Group = makeOptions(Frame3, Option3, kOption3Captions);
    // The options overlap by a pixel, so the arrow keys go by the group's order.
    for (QButtonGroup *group : {m_option1Group, m_option2Group, m_option3Group})
        common::arrowKeysSelect(group);

    Command1 = new common::GraphicalButton(QStringLiteral("Ｏ Ｋ"), this);
    Command1->setBackColor(common::rgb(kButtonColour));
    Command1->setFont(common::windowFont(kCaptionFace, kCaptionPoints, true));
    Command1->setCursor(common::pointingHandCursor());
    common::placeTwips(Command1, 1560, 1920, 1335, 375);

    // idClicked fires only for the user's clicks, not for setChecked. That is why Form_Load calls
    // the handlers itself to fill the working copy and check the options.
    connect(m_option1Group, &QButtonGroup::idClicked, this, &Form10::Option1_Click);
    connect(m_option2Group, &QButtonGroup::idClicked, this, &Form10::Option2_Click);
    connect(m_option3Group, &QButtonGroup::idClicked, this, &Form10::Option3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    // Each activation reloads the store through Form_Load, which replaces the working copy and
    // every checked option that has a listed value.
    connect(new common::ActivationWatcher(this), &common::ActivationWatcher::activated, this,
            &Form10::Form_Activate);

    Form_Load();
}

void Form10::Form_Load()
{
    // A stored value that has no option stays in m_settingValues and is written back unchanged on
    // close, unless the user picks an option in that group.
    m_settingValues = readDrillSettings(common::SettingsStore());
    // Selecting an option here runs its click handler as the user's click
    // does; a value outside a group's list leaves that group as it is.
    if (const int i = optionIndex(kMaxNumberValues, m_settingValues.maxNumber); i >= 0)
        Option1_Click(i);
    if (const int i = optionIndex(kProblemCountValues, m_settingValues.problemCount); i >= 0)
        Option2_Click(i);
    if (const int i = optionIndex(kDisplayTimeValues, m_settingValues.displayTime); i >= 0)
        Option3_Click(i);
}

void Form10::Form_Activate()
{
    Form_Load();
}

void Form10::Option1_Click(int index)
{
    // index is a button id, 0-6, so it is always inside kMaxNumberValues. setChecked matters only
    // when Form_Load calls the handler; a user's click has already checked the option.
    m_settingValues.maxNumber = qint16(kMaxNumberValues[index]);
    Option1[index]->setChecked(true);
}

void Form10::Option2_Click(int index)
{
    m_settingValues.problemCount = qint16(kProblemCountValues[index]);
    Option2[index]->setChecked(true);
}

void Form10::Option3_Click(int index)
{
    m_settingValues.displayTime = qint16(kDisplayTimeValues[index]);
    Option3[index]->setChecked(true);
}

void Form10::offerProblemCount(int index, bool offered)
{
    // index is not checked against the array: it must be 0-4. A disabled option cannot be clicked,
    // but an option that is already checked stays checked.
    Option2[index]->setEnabled(offered);
}

void Form10::Command1_Click()
{
    // close() goes through closeEvent, so the OK button saves exactly as the close box does.
    close();
}

void Form10::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    // The close is accepted even when the save fails; the user only sees the message.
    event->accept();
}

void Form10::Form_Unload()
{
    common::SettingsStore store;
    if (!writeDrillSettings(store, m_settingValues))
        common::settingsNotSavedMessage(this, QStringLiteral("Brenquist"), store.filePath());
}

} // namespace brenquist
