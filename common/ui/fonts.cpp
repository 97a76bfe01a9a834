#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace common {

namespace {

// The installed Japanese faces that stand in for a kind, best first. Font
// matching takes the first one present, without listing every font on the
// system (which costs a program's start-up dearly).
const QStringList &standIns(FaceKind kind)
{
    static const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                       QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Monospace")};
    static const QStringList pGothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Sans Serif")};
    static const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
                                       QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Serif")};
    switch (kind) {
    case FaceKind::FixedPitchGothic:
        return gothic;
    case FaceKind::ProportionalGothic:
        return pGothic;
    case FaceKind::Mincho:
        // Mincho leaves the switch, so it and any value outside the enum get the mincho list.
        break;
    }
    return mincho;
}

} // namespace

QFont windowFont(const FontFace &face, double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(QStringList{face.name.toString()} + standIns(face.kind));
    // 9 points gives 9 × 96 / 72 = 12 pixels; a size that rounds to 0 or below becomes 1.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultWindowFont()
{
    return windowFont(kProportionalGothicFace, 9);
}

QFont trueBoldFont(const QFont &font)
{
    // A font given only one family by setFamily has an empty families() list, so that one family
    // is tried alone.
    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString &family : families) {
        // Faces not installed, or installed without Japanese writing, are skipped.
        if (!QFontDatabase::hasFamily(family) || !QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
            continue;
        const QStringList styles = QFontDatabase::styles(family);
        const bool hasBold = std::any_of(styles.begin(), styles.end(), [&family](const QString &style) {
            // A style counts as bold at DemiBold or heavier, and only when upright.
            return QFontDatabase::weight(family, style) >= QFont::DemiBold && !QFontDatabase::italic(family, style);
        });
        if (hasBold) {
            QFont bold = font;
            // Only the found face is kept, so matching cannot fall back to a face lacking a bold
            // style.
            bold.setFamilies({family});
            bold.setBold(true);
            return bold;
        }
    }
    QFont regular = font;
    regular.setBold(false);
    return regular;
}

} // namespace common
