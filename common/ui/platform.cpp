/*
 * Judges the window system by Qt's platform name; Wayland names mean no window shapes.
 */
#include "platform.h"

#include <QGuiApplication>

namespace common {

bool isWaylandClient()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool hasWindowShapes()
{
    return !isWaylandClient();
}

} // namespace common
