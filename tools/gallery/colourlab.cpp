/*
 * Saves the colour lab's mixer when fresh and after its 藤色 swatch is clicked. It then
 * double-clicks the mixer to open the Drubenor window, saves that window and saves the mixer
 * again.
 */
#include "gallery.h"

#include "colourlab/apptitle.h"
#include "colourlab/colourlabwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void colourlab()
{
    veskalind::ColourLabWindows windows;
    windows.showMixer();
    QWidget &mixer = *window(veskalind::kAppTitle);
    save(&mixer, QStringLiteral("colourlab-mixer"));
    click(control(&mixer, QStringLiteral("藤色")));
    save(&mixer, QStringLiteral("colourlab-mixer-swatch"));
    // settle gives the picker time to appear before window looks it up by its title.
    QTest::mouseDClick(&mixer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    settle();
    QWidget *picker = window(QStringLiteral("Drubenor"));
    save(picker, QStringLiteral("colourlab-picker"));
    if (QWidget *picture = control(picker, QStringLiteral("画像")))
        QTest::mouseMove(picture, QPoint(100, 60));
    save(&mixer, QStringLiteral("colourlab-mixer-picked"));
    closeAll();
}

} // namespace gallery
