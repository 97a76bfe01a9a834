#pragma once
// The fonts made from the faces the windows' designs name (common/
// fontfaces.h): the design face, or the installed faces of its kind, at a
// size in points at 96 dots per inch, turned into pixels, so that text fits
// the twips-based layouts on any screen and whatever font the desktop sets.

#include "common/fontfaces.h"

#include <QFont>

namespace common {

// A window font: the design face (where it is installed, else the installed
// faces of its kind) at `points`.
QFont windowFont(const FontFace &face, double points, bool bold = false, bool italic = false);

// The font a window gives the controls whose designs name none: the
// designs' own default, ＭＳ Ｐゴシック 9 pt, so that no control takes the
// desktop's font. (Message boxes, menus and tooltips keep the desktop's.)
QFont defaultWindowFont();

// A bold font drawn with a real bold face: the first face of the font's list
// that is installed with a bold style. Where none is, the font unbolded, for
// captions whose glyphs the thickening of a regular face would run together
// (it joins the dot of "！" to its stroke).
QFont trueBoldFont(const QFont &font);

} // namespace common
