#pragma once
// The faces the windows' designs name, and the fonts made from them.
//
// Each design face names the kind of Japanese face it is, and where the
// face itself is not installed the installed faces of that kind stand in:
// fixed-pitch Gothic, proportional Gothic or Mincho (serif). Sizes are
// points at 96 dots per inch, turned into pixels, so that text fits the
// twips-based layouts on any screen and whatever font the desktop sets.

#include <QFont>
#include <QStringView>

namespace common {

enum class FaceKind { FixedPitchGothic, ProportionalGothic, Mincho };

struct FontFace
{
    QStringView name; // as the window's design names it
    FaceKind kind;
};

inline constexpr FontFace kGothicFace{u"ＭＳ ゴシック", FaceKind::FixedPitchGothic};
inline constexpr FontFace kProportionalGothicFace{u"ＭＳ Ｐゴシック", FaceKind::ProportionalGothic};
inline constexpr FontFace kHeadingGothicFace{u"ＨＧｺﾞｼｯｸE-PRO", FaceKind::ProportionalGothic};
inline constexpr FontFace kMinchoFace{u"ＭＳ 明朝", FaceKind::Mincho};

// A window font: the design face (where it is installed, else the installed
// faces of its kind) at `points`.
QFont windowFont(const FontFace &face, double points, bool bold = false, bool italic = false);

// A bold font drawn with a real bold face: the first face of the font's list
// that is installed with a bold style. Where none is, the font unbolded, for
// captions whose glyphs the thickening of a regular face would run together
// (it joins the dot of "！" to its stroke).
QFont trueBoldFont(const QFont &font);

} // namespace common
