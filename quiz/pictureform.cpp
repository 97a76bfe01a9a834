#include "pictureform.h"

namespace quendrilo {

Form14::Form14(QWidget *parent)
    : PictureWindow(7476, 5616, QRect(0, 0, 7548, 5664), QStringLiteral(":/quiz/picture1.jpg"), parent)
{
}

Form15::Form15(QWidget *parent)
    : PictureWindow(7188, 5760, QRect(0, 0, 7188, 5760), QStringLiteral(":/quiz/picture2.jpg"), parent)
{
}

} // namespace quendrilo
