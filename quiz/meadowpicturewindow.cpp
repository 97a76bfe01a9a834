#include "meadowpicturewindow.h"

namespace quendrilo {

MeadowPictureWindow::MeadowPictureWindow(QWidget *parent)
    : PictureWindow(7476, 5616, QRect(0, 0, 7548, 5664), QStringLiteral(":/quiz/picture1.jpg"), parent)
{
}

} // namespace quendrilo
