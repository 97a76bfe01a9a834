/*
 * Builds the sunset picture window entirely from the shared picture window's constructor.
 */
#include "sunsetpicturewindow.h"

namespace quendrilo {

SunsetPictureWindow::SunsetPictureWindow(QWidget *parent)
    : PictureWindow(7188, 5760, QRect(0, 0, 7188, 5760), QStringLiteral(":/quiz/picture2.jpg"), parent)
{
}

} // namespace quendrilo
