#pragma once
// The colours the windows force on themselves and their controls. The
// desktop's palette may be dark, and its light text must not stand on a
// light forced colour: text on a forced background is black.

#include <QColor>
#include <QPalette>

class QWidget;

namespace common {

// The colour of text on a background the window forces, and the grey of
// disabled text where a control is disabled.
inline const QColor kForcedText = QColor(0, 0, 0);
inline const QColor kForcedDisabledText = QColor(128, 128, 128);

// 0xRRGGBB as written in the window tables.
inline QColor rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Sets `role` of `palette` to kForcedText (kForcedDisabledText when
// disabled).
void forceTextColour(QPalette &palette, QPalette::ColorRole role);

// Paints a window's or control's background in one colour; the text on it
// (labels, frame captions, option buttons without a colour of their own)
// is kForcedText.
void setBackColor(QWidget *widget, const QColor &colour);
// Paints the inside of a text box or list (behind its text) in one colour;
// its text is kForcedText until setTextColor() gives another.
void setBaseColor(QWidget *box, const QColor &colour);
// The colour of a text box's or list's text.
void setTextColor(QWidget *box, const QColor &colour);

} // namespace common
