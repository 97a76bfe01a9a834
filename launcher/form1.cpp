#include "form1.h"

#include "common/pictures.h"

namespace tollimark {

Form1::Form1(QWidget *parent)
    : TextViewer({.width = 5772, .height = 4212, .fixedBorder = false, .textFace = QStringLiteral("ＭＳ ゴシック")},
                 parent)
{
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
}

} // namespace tollimark
