/*
 * Builds the menu for the given suite folder and saves it. It then opens the Veskalind description
 * with a right click, opens the Fennowick about window, and clicks that window's first picture
 * label to open a picture.
 */
#include "gallery.h"

#include "launcher/menuwindow.h"

#include "common/ui/placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace gallery {

void launcher(const QString &suite)
{
    auto menu = std::make_unique<tollimark::MenuWindow>(suite);
    common::showModeless(menu.get());
    save(menu.get(), QStringLiteral("launcher-menu"));
    // Only the first button whose caption contains Veskalind is right-clicked. If none matches,
    // window reports the missing viewer.
    for (QAbstractButton *b : menu->findChildren<QAbstractButton *>()) {
        if (b->text().contains(QStringLiteral("Veskalind"))) {
            click(b, Qt::RightButton);
            break;
        }
    }
    save(window(QStringLiteral("Veskalindについて")), QStringLiteral("launcher-viewer"));
    click(control<QLabel>(menu.get(), QStringLiteral("Fennowick")));
    QWidget *about = window(QStringLiteral("Fennowickについて"));
    save(about, QStringLiteral("launcher-about"));
    if (about) {
        for (QLabel *l : about->findChildren<QLabel *>()) {
            if (!l->pixmap().isNull()) {
                click(l);
                break;
            }
        }
    }
    QWidget *picture = nullptr;
    // The picture window is found as the last visible modal top-level widget, not by its title. If
    // there is none, save records the failure.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            picture = w;
    save(picture, QStringLiteral("launcher-picture"));
    closeAll();
}

} // namespace gallery
