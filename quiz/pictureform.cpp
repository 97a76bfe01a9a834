#include "pictureform.h"

#include "common/pictures.h"
#include "common/ui.h"

#include <QPixmap>

namespace quendrilo {

PictureWindow::PictureWindow(int width, int height, const QRect &imageTwips, const QString &picture,
                             QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept out of the task bar, yet the quiz runs on while it is open.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(common::px(width), common::px(height));

    Image1 = new common::Label(QString(), this);
    common::placeTwips(Image1, imageTwips.x(), imageTwips.y(), imageTwips.width(), imageTwips.height());
    Image1->setScaledContents(true);
    Image1->setPixmap(common::suitePicture(picture));
    Image1->setCursor(Qt::IBeamCursor);
    Image1->setAccessibleName(QStringLiteral("山の写真と聖書の言葉"));
    connect(Image1, &common::Label::mouseUp, this, &PictureWindow::Image1_MouseUp);

    common::centreOnScreen(this);
}

void PictureWindow::Image1_MouseUp()
{
    close();
}

Form14::Form14(QWidget *parent)
    : PictureWindow(7476, 5616, QRect(0, 0, 7548, 5664), QStringLiteral(":/quiz/picture1.jpg"), parent)
{
}

Form15::Form15(QWidget *parent)
    : PictureWindow(7188, 5760, QRect(0, 0, 7188, 5760), QStringLiteral(":/quiz/picture2.jpg"), parent)
{
}

} // namespace quendrilo
