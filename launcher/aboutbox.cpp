#include "aboutbox.h"

#include "aboutpicturewindow.h"
#include "launcher.h"

#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/label.h"
#include "common/ui/mouse.h"
#include "common/ui/palette.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/platform.h"
#include "common/ui/units.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>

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

AboutBox::AboutBox(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept out of the task bar, yet the launcher runs on while it is open.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QStringLiteral("Fennowickについて"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
    common::setBackColor(this, common::rgb(0xC0C0FF));
    common::resizeTwips(this, 5892, 3036);
    if (!common::hasWindowShapes()) {
        // The corners outside the ellipse stay clear; paintEvent() draws it.
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
    }

    infoFrame = new QFrame(this);
    infoFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    common::setBackColor(infoFrame, common::rgb(0xC0C0FF));
    common::placeTwips(infoFrame, 480, 480, 4335, 1095);

    picture = new common::Label(QString(), infoFrame);
    common::placeTwips(picture, 240, 90, 900, 900);
    picture->setPixmap(common::suitePicture(QStringLiteral(":/launcher/suite.png"), picture->size()));
    picture->setScaledContents(true);
    common::makeClickable(picture, QStringLiteral("Fennowick の絵"));
    connect(picture, &common::Label::mouseUp, this, &AboutBox::showPictureWindow);

    suiteNameLabel = frameLabel(QStringLiteral("Fennowick"), infoFrame,
                                common::windowFont(common::kGothicFace, 13.8, true, true), 1320, 240, 2652, 252);
    creditLabel = frameLabel(QStringLiteral("制作 Fennowick チーム"), infoFrame,
                             common::windowFont(common::kGothicFace, 9, true, true), 1800, 600, 2052, 252);
    versionLabel = frameLabel(QString(), infoFrame,
                              common::windowFont(common::kProportionalGothicFace, 9, true, true), 1800, 840, 1812,
                              252);

    okButton = new common::GraphicalButton(QStringLiteral("Ｏ Ｋ ！"), this);
    okButton->setBackColor(common::rgb(0xFFC0FF));
    // A thickened regular face joins the dot of "！" to its stroke.
    okButton->setFont(common::trueBoldFont(common::windowFont(common::kProportionalGothicFace, 9, true)));
    okButton->setCursor(common::pointingHandCursor());
    common::placeTwips(okButton, 1920, 1920, 1455, 255);
    connect(okButton, &QPushButton::clicked, this, &AboutBox::close);

    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    common::closeOnEscape(this, [this] { okButton->click(); });
    okButton->setFocus();

    showVersion();
}

QString AboutBox::versionLine(int major, int minor, int revision)
{
    return QStringLiteral("バージョン  %1.%2%3").arg(major).arg(minor).arg(revision);
}

QRegion AboutBox::shape()
{
    return QRegion(0, 0, 450, 200, QRegion::Ellipse);
}

void AboutBox::paintEvent(QPaintEvent *)
{
    if (common::hasWindowShapes())
        return;
    QPainter painter(this);
    painter.setClipRegion(shape());
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void AboutBox::showVersion()
{
    const Version v = launcherVersion();
    versionLabel->setText(versionLine(v.major, v.minor, v.revision));
}

void AboutBox::showPictureWindow()
{
    close();
    common::showModal(new AboutPictureWindow);
}

void showAboutBox()
{
    static QPointer<AboutBox> aboutBox;
    if (!aboutBox)
        aboutBox = new AboutBox;
    common::showModeless(aboutBox);
    aboutBox->setMask(AboutBox::shape());
}

} // namespace tollimark
