#include "module1.h"

#include "form2.h"

#include "common/ui/placement.h"

#include <QPointer>
#include <QRegion>

namespace tollimark {

void ShowAboutBox()
{
    static QPointer<Form2> aboutBox;
    if (!aboutBox)
        aboutBox = new Form2;
    common::showModeless(aboutBox);
    // Only the ellipse inscribed in (0,0)-(450,200) is drawn and takes the
    // mouse; the box is narrower than the ellipse, so its right edge cuts it.
    aboutBox->setMask(QRegion(0, 0, 450, 200, QRegion::Ellipse));
}

} // namespace tollimark
