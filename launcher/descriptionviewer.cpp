#include "descriptionviewer.h"

#include "common/ui/pictures.h"
#include "common/ui/textviewer.h"

namespace tollimark {

DescriptionViewer::DescriptionViewer(QWidget *parent)
    : TextViewer({.width = 5772, .height = 4212, .fixedBorder = false, .textFace = common::kGothicFace},
                 parent)
{
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
}

} // namespace tollimark
