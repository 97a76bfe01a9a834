#pragma once
// The faces the windows' designs name. Each names the kind of Japanese face
// it is, and where the face itself is not installed the installed faces of
// that kind stand in (common/ui/fonts.h makes the fonts). Window-free, so
// that the programs' rules can name the faces their measures depend on.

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

} // namespace common
