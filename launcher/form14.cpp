#include "form14.h"

#include "common/pictures.h"
#include "common/ui.h"

#include <QPixmap>

namespace tollimark {

Form14::Form14(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept out of the task bar, yet the launcher runs on while it is open.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
    setCursor(Qt::IBeamCursor);
    common::resizeTwips(this, 7476, 5616);

    Image1 = new common::Label(QString(), this);
    Image1->setPixmap(common::suitePicture(QStringLiteral(":/launcher/about.jpg")));
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::IBeamCursor);
    Image1->setAccessibleName(QStringLiteral("山の写真と聖書の言葉"));
    common::placeTwips(Image1, 0, 0, 7548, 5664);
    connect(Image1, &common::Label::mouseUp, this, &Form14::Image1_MouseUp);

    common::centreOnScreen(this);
}

void Form14::Image1_MouseUp()
{
    close();
}

} // namespace tollimark
