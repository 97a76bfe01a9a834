#include "form9.h"

#include "quizlogic.h"

#include "common/settingsstore.h"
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

Form9::Form9(QWidget *parent)
    : QWidget(parent, common::kFixedSingleBorder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quendriloについて"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/quiz/icon.png")));
    common::setBackColor(this, common::rgb(kBack));
    setFixedSize(common::px(4680), common::px(2580));

    Frame1 = new common::Frame(QString(), this);
    common::placeTwips(Frame1, 120, 0, 4455, 1932);

    const auto makeLabel = [this](const QString &caption, int x, int y, int w, int h, const QFont &font) {
        auto *label = new common::Label(caption, Frame1);
        common::placeTwips(label, x, y, w, h);
        label->setFont(font);
        return label;
    };

    Image1 = new common::Label(QString(), Frame1);
    common::placeTwips(Image1, 120, 240, 1080, 1080);
    Image1->setScaledContents(true);
    Image1->setPixmap(common::suitePicture(QStringLiteral(":/quiz/icon.png")));
    Image1->setAccessibleName(QStringLiteral("Quendrilo のアイコン"));

    Label1 = makeLabel(QStringLiteral("Quendrilo"), 1380, 160, 2940, 480,
                       common::windowFont(common::kHeadingGothicFace, 18, true));
    Label3 = makeLabel(QStringLiteral("バージョン"), 1440, 720, 960, 255, common::windowFont(common::kProportionalGothicFace, 9, false, true));
    Label2 = makeLabel(QString(), 2400, 660, 1500, 330, common::windowFont(common::kProportionalGothicFace, 12, false, true));
    Label5 = makeLabel(QString(), 1440, 1020, 2880, 270, common::windowFont(common::kProportionalGothicFace, 10.2, true));
    Label5->setOpaque(common::rgb(kBack));
    Label4 = makeLabel(QStringLiteral("聖書のクイズで楽しく学びましょう"), 60, 1380, 4335, 270,
                       common::windowFont(common::kProportionalGothicFace, 10.8, true));
    Label4->setAlignment(Qt::AlignCenter);
    Label6 = makeLabel(QStringLiteral("ご使用回数："), 1260, 1650, 1260, 270, common::windowFont(common::kProportionalGothicFace, 10.2, true));
    Label7 = makeLabel(QString(), 2520, 1650, 1500, 270, common::windowFont(common::kProportionalGothicFace, 10.2, true));

    Command1 = new common::GraphicalButton(QStringLiteral("ｏｋ"), this);
    common::placeTwips(Command1, 1800, 2040, 975, 375);
    Command1->setBackColor(common::rgb(kOkBack));
    Command1->setFont(common::windowFont(common::kProportionalGothicFace, 14.4));
    Command1->setCursor(common::pointingHandCursor());
    connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
    Command1->setAccessibleName(QStringLiteral("OK"));

    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    common::closeOnEscape(this, [this] { Command1->click(); });

    Form_Load();
}

void Form9::Form_Load()
{
    Label2->setText(versionText());
    Label5->setText(QStringLiteral("日付：１９９８/１０/２８"));
    // The stored count: during a run it is the one the last shut-down saved.
    const common::SettingsStore store;
    // A value that is no decimal 16-bit number counts as 0, as at start-up.
    Label7->setText(QString::number(store.readInt16(QStringLiteral("kiroku213"), QStringLiteral("5")))
                    + QStringLiteral("回"));
}

void Form9::Command1_Click()
{
    close();
}

} // namespace quendrilo
