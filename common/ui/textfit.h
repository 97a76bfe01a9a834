#pragma once
// Texts shown whole. Windows keep their sizes and font sizes, but the
// installed faces that stand in for the original ones are wider. A text a
// user must read is drawn at its window's size when it fits its box,
// otherwise at the largest smaller size of the same face that does.

#include <QFont>
#include <QSizeF>
#include <QString>

class QWidget;

namespace common {

// Smallest pixel size a text is shrunk to; a text that does not fit even so
// is drawn at this size.
inline constexpr int kSmallestTextPixels = 6;

// Whether `text` fits a box of `box` pixels in `font`. Lines end at line
// breaks, and where `wrapWidth` is given, where a line of that width is
// full (as the control showing the text breaks it; 0: no wrapping). Every
// line's ink and advance, from where the line begins, lie inside the box's
// width with a clear pixel to spare on either side; a single line's ink with
// a clear pixel above and below within the box's height, several lines with
// their full spacing. Empty lines at the end do not count.
bool textFits(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth = 0);

// `font` when `text` fits `box` at its size; otherwise the same font at the
// largest smaller pixel size at which it fits (at least kSmallestTextPixels).
QFont fittingFont(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth = 0);

// Gives a label, a one-line or multi-line text box the font of fittingFont()
// for the text it holds now, measured in the area the control draws text in.
// `designFont` is the size the window's design gives the control. Graphical
// buttons fit their captions by themselves.
void fitFont(QWidget *control, const QFont &designFont);

} // namespace common
