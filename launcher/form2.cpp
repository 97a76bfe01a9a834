#include "form2.h"

#include "form14.h"
#include "launcher.h"

#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/units.h"

#include <QFrame>
#include <QPixmap>

namespace tollimark {

namespace {

common::Label *frameLabel(const QString &caption, QWidget *parent, const QFont &font, int x, int y, int w, int h)
{
    auto *label = new common::Label(caption, parent);
    label->setTransparent();
    label->setFont(font);
    common::placeTwips(label, x, y, w, h);
    return label;
}

} // namespace

Form2::Form2(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept out of the task bar, yet the launcher runs on while it is open.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QStringLiteral("Fennowickについて"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
    common::setBackColor(this, common::rgb(0xC0C0FF));
    common::resizeTwips(this, 5892, 3036);

    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    common::setBackColor(Frame1, common::rgb(0xC0C0FF));
    common::placeTwips(Frame1, 480, 480, 4335, 1095);

    Image1 = new common::Label(QString(), Frame1);
    Image1->setPixmap(common::suitePicture(QStringLiteral(":/launcher/suite.png")));
    Image1->setScaledContents(true);
    common::makeClickable(Image1, QStringLiteral("Fennowick の絵"));
    common::placeTwips(Image1, 240, 90, 900, 900);
    connect(Image1, &common::Label::mouseUp, this, &Form2::Image1_MouseUp);

    Label1 = frameLabel(QStringLiteral("Fennowick"), Frame1,
                        common::windowFont(common::kGothicFace, 13.8, true, true), 1320, 240, 2652, 252);
    Label2 = frameLabel(QStringLiteral("制作 Fennowick チーム"), Frame1,
                        common::windowFont(common::kGothicFace, 9, true, true), 1800, 600, 2052, 252);
    Label3 = frameLabel(QString(), Frame1, common::windowFont(common::kProportionalGothicFace, 9, true, true),
                        1800, 840, 1812, 252);

    Command1 = new common::GraphicalButton(QStringLiteral("Ｏ Ｋ ！"), this);
    Command1->setBackColor(common::rgb(0xFFC0FF));
    // A thickened regular face joins the dot of "！" to its stroke.
    Command1->setFont(common::trueBoldFont(common::windowFont(common::kProportionalGothicFace, 9, true)));
    Command1->setCursor(common::pointingHandCursor());
    common::placeTwips(Command1, 1920, 1920, 1455, 255);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    common::closeOnEscape(this, [this] { Command1->click(); });
    Command1->setFocus();

    Form_Load();
}

QString Form2::versionLine(int major, int minor, int revision)
{
    return QStringLiteral("バージョン  %1.%2%3").arg(major).arg(minor).arg(revision);
}

void Form2::Form_Load()
{
    const Version v = launcherVersion();
    Label3->setText(versionLine(v.major, v.minor, v.revision));
}

void Form2::Command1_Click()
{
    close();
}

void Form2::Image1_MouseUp()
{
    close();
    common::showModal(new Form14);
}

} // namespace tollimark
