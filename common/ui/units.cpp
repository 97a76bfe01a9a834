/*
 * Thin wrappers that convert twips to pixels through twipsRect and px before setting geometry or
 * size.
 */
#include "units.h"

#include <QWidget>

namespace common {

void placeTwips(QWidget *widget, int x, int y, int width, int height)
{
    widget->setGeometry(twipsRect(x, y, width, height));
}

void resizeTwips(QWidget *window, int width, int height)
{
    window->resize(px(width), px(height));
}

} // namespace common
