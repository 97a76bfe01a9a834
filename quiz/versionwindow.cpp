/*
 * Builds a fixed-size dialog that shows the program's name, icon, version, a fixed release date, a
 * motto and the use count it is given, with an ok button that closes it. The constructor lays out
 * every control in twips, with the labels inside a frame and the button below it. It fills the
 * version, date and count labels last, through showVersionAndUseCount. The window deletes itself
 * on close, and the escape handler goes through the ok button.
 */
#include "versionwindow.h"

#include "about.h"

#include "common/ui/fonts.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/units.h"

#include <QPixmap>

namespace quendrilo {

namespace {

constexpr unsigned kBack = 0x00FFFF;
constexpr unsigned kOkBack = 0xFFC080;

} // namespace

VersionWindow::VersionWindow(int useCount, QWidget *parent)
    : QWidget(parent, common::kFixedSingleBorder)
{
    // The window is destroyed when it closes, so whoever opened it must not use the pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kAboutTitle);
    setWindowIcon(common::suiteIcon(kIconResource));
    common::setBackColor(this, common::rgb(kBack));
    common::fixSize(this, QSize(common::px(4680), common::px(2580)));

    frame = new common::Frame(QString(), this);
    common::placeTwips(frame, 120, 0, 4455, 1932);

    // Each label is a child of the frame, so its twip position is measured from the frame's
    // corner, not the window's.
    const auto makeLabel = [this](const QString &caption, int x, int y, int w, int h, const QFont &font) {
        auto *label = new common::Label(caption, frame);
        common::placeTwips(label, x, y, w, h);
        label->setFont(font);
        return label;
    };

    icon = new common::Label(QString(), frame);
    common::placeTwips(icon, 120, 240, 1080, 1080);
    icon->setScaledContents(true);
    // The icon is placed before its pixmap is requested, so icon->size() already holds the placed
    // size the picture is made for.
    icon->setPixmap(common::suitePicture(kIconResource, icon->size()));
    icon->setAccessibleName(QStringLiteral("Quendrilo のアイコン"));

    nameLabel = makeLabel(kAppTitle, 1380, 160, 2940, 480, common::windowFont(common::kHeadingGothicFace, 18, true));
    versionCaption = makeLabel(QStringLiteral("バージョン"), 1440, 720, 960, 255,
                               common::windowFont(common::kProportionalGothicFace, 9, false, true));
    versionLabel = makeLabel(QString(), 2400, 660, 1500, 330,
                             common::windowFont(common::kProportionalGothicFace, 12, false, true));
    dateLabel = makeLabel(QString(), 1440, 1020, 2880, 270, common::windowFont(common::kProportionalGothicFace, 10.2, true));
    // The date label paints its own background in the window colour.
    dateLabel->setOpaque(common::rgb(kBack));
    mottoLabel = makeLabel(QStringLiteral("聖書のクイズで楽しく学びましょう"), 60, 1380, 4335, 270,
                           common::windowFont(common::kProportionalGothicFace, 10.8, true));
    mottoLabel->setAlignment(Qt::AlignCenter);
    useCountCaption = makeLabel(QStringLiteral("ご使用回数："), 1260, 1650, 1260, 270,
                                common::windowFont(common::kProportionalGothicFace, 10.2, true));
    useCountLabel = makeLabel(QString(), 2520, 1650, 1500, 270,
                              common::windowFont(common::kProportionalGothicFace, 10.2, true));

    okButton = new common::GraphicalButton(QStringLiteral("ｏｋ"), this);
    common::placeTwips(okButton, 1800, 2040, 975, 375);
    okButton->setBackColor(common::rgb(kOkBack));
    okButton->setFont(common::windowFont(common::kProportionalGothicFace, 14.4));
    okButton->setCursor(common::pointingHandCursor());
    connect(okButton, &QPushButton::clicked, this, &VersionWindow::close);
    okButton->setAccessibleName(QStringLiteral("OK"));

    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    // The escape handler clicks ok rather than closing directly, so both paths go through the same
    // clicked connection.
    common::closeOnEscape(this, [this] { okButton->click(); });

    showVersionAndUseCount(useCount);
}

void VersionWindow::showVersionAndUseCount(int useCount)
{
    versionLabel->setText(versionText());
    dateLabel->setText(QStringLiteral("日付：１９９８/１０/２８"));
    // The count is shown as given followed by 回, so 12 reads 12回.
    useCountLabel->setText(QString::number(useCount) + QStringLiteral("回"));
}

} // namespace quendrilo
