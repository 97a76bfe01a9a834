#include "aboutpicturewindow.h"

#include "common/ui/pictures.h"
#include "common/ui/picturewindow.h"

namespace tollimark {

AboutPictureWindow::AboutPictureWindow(QWidget *parent)
    : PictureWindow(7476, 5616, QRect(0, 0, 7548, 5664), QStringLiteral(":/launcher/about.jpg"), parent)
{
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
}

} // namespace tollimark
