/*
 * Writes colours into copies of a widget's palette and sets them back. Background colours force
 * black text so dark desktop palettes cannot leave light text on them.
 */
#include "palette.h"

#include <QWidget>

namespace common {

void forceTextColour(QPalette &palette, QPalette::ColorRole role)
{
    palette.setColor(QPalette::Active, role, kForcedText);
    palette.setColor(QPalette::Inactive, role, kForcedText);
    // All three colour groups are set, so the text keeps its colour when the window loses
    // activation or the control is disabled.
    palette.setColor(QPalette::Disabled, role, kForcedDisabledText);
}

void setBackColor(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    // Unlike setBaseColor, this always forces the text, even over a colour set earlier.
    forceTextColour(pal, QPalette::WindowText);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setBaseColor(QWidget *box, const QColor &colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    // Checks the widget's palette before this change: after setTextColor(red), setBaseColor(white)
    // keeps the red.
    if (!box->palette().isBrushSet(QPalette::Active, QPalette::Text))
        forceTextColour(pal, QPalette::Text);
    box->setPalette(pal);
}

void setTextColor(QWidget *box, const QColor &colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
}

} // namespace common
