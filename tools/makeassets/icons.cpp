/*
 * Paints the program icons, a hand pointer and a preview sheet. Each ProgramIcon has a design
 * drawn on a 64-unit square and, except ColourLab, a second design laid out on the pixel grid;
 * paintProgramIcon takes the small one for sizes up to 24 pixels and otherwise scales the painter
 * so the large design fills the requested size. glyphPath and fitToUnit turn text into paths that
 * the designs place by transform. paintSuiteIcon and paintMakeTenIcon return their image together
 * with a palette of its colours, paintHandPointer builds an indexed image straight from kHand, and
 * contactSheet lays finished icons out on light and dark grounds with enlarged copies of the small
 * ones.
 */
#include "icons.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace makeassets {

namespace {

// Side of the design square in units, and the pixel size the paint*Icon wrappers request.
constexpr int kIcon = 64;
const QString kGothic = QStringLiteral("IPAPGothic");

// '#' outline, '.' fill, ' ' transparent. The index finger points straight
// up so its tip (the pointer's hot spot) is the top pixel of column 5.
constexpr std::array<const char *, 32> kHand = {
    "    ###                         ", //  0
    "   #...#                        ",
    "   #...#                        ",
    "   #...#                        ",
    "   #...#                        ",
    "   #...#                        ", //  5
    "   #...#                        ",
    "   #...####                     ",
    "   #...#...####                 ",
    "   #...#...#...####             ",
    "   #...#...#...#...#            ", // 10
    "   #...#...#...#...#            ",
    " ###...#...#...#...#            ",
    "#..#...............#            ",
    "#...#..............#            ",
    " #...#.............#            ", // 15
    "  #...#............#            ",
    "   #...............#            ",
    "    #..............#            ",
    "    #.............#             ",
    "     #............#             ", // 20
    "     #...........#              ",
    "      #..........#              ",
    "      ############              ",
    "      #..........#              ",
    "      ############              ", // 25
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ", // 30
    "                                ",
};

QPainterPath glyphPath(const QString &text, const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    QPainterPath path;
    // addText puts the baseline at y = 0, so the glyph lies mostly above the origin; callers
    // recentre it from its bounding rectangle instead of this point.
    path.addText(0, 0, font, text);
    return path;
}

// Maps a glyph into the unit square [0,1]², keeping its proportions, with a
// margin, so it can be laid on any face by a transform.
QPainterPath fitToUnit(const QPainterPath &glyph, double margin)
{
    const QRectF box = glyph.boundingRect();
    // The longer side sets the scale: with margin 0.13 a glyph 20 wide and 30 tall gets scale 0.74
    // / 30 and ends up about 0.49 by 0.74, centred on (0.5, 0.5).
    const double scale = (1 - 2 * margin) / std::max(box.width(), box.height());
    QTransform t;
    // QTransform applies the last call first, so points are moved to put the box centre at the
    // origin, then scaled, then moved to the square's centre.
    t.translate(0.5, 0.5);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(glyph);
}

} // namespace

QImage paintHandPointer()
{
    QImage image(32, 32, QImage::Format_Indexed8);
    // Index 0 is fully transparent, 1 black and 2 white; any character other than '#' or '.' maps
    // to index 0, and every row supplies 32 characters.
    image.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char c = kHand[static_cast<std::size_t>(y)][x];
            image.setPixel(x, y, c == '#' ? 1u : c == '.' ? 2u : 0u);
        }
    }
    return image;
}

PaletteIcon paintMakeTenIcon(int scale)
{
    const QList<QRgb> palette = {
        0xff80ffff, 0xff40d8e8, 0xff1890b0, 0xff0a3c64, // cyan ground and navy
        0xffffffff, 0xffc8f0f8,
        0xffff6040, 0xffc02818,                         // the big "10"
        0xffffe060, 0xffffa8d0, 0xffa8f080, 0xffffb860, // the four tiles
        0xffb09030, 0xffb06088, 0xff58a040, 0xffb87028, // their shaded edges
    };
    // The canvas is scale × 64 pixels, but the painter is scaled to match, so every coordinate
    // below stays in the 64-unit design space.
    QImage img = newCanvas(kIcon * scale, kIcon * scale);
    QPainter p(&img);
    if (scale != 1)
        p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1890b0), 2));
    p.setBrush(QColor(0x80ffff));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);

    // "10" in red with a navy outline.
    const QPainterPath ten = glyphPath(QStringLiteral("10"), kGothic, 36, true);
    const QRectF box = ten.boundingRect();
    QTransform t;
    // Centres the "10" on (32, 21), leaving the lower part of the icon for the tiles.
    t.translate(32 - box.center().x(), 21 - box.center().y());
    p.setPen(QPen(QColor(0x0a3c64), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked first and the fill drawn over it with no pen, so the fill hides the
    // inner half of the 3-unit stroke and only the outer half shows as a rim.
    p.drawPath(t.map(ten));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff6040));
    p.drawPath(t.map(ten));

    const QColor tiles[] = {QColor(0xffe060), QColor(0xffa8d0), QColor(0xa8f080), QColor(0xffb860)};
    const QColor edges[] = {QColor(0xb09030), QColor(0xb06088), QColor(0x58a040), QColor(0xb87028)};
    for (int i = 0; i < 4; ++i) {
        // Tiles start at x = 5, 19, 33 and 47, each 12 units wide with 2-unit gaps, so the last
        // ends at 59.
        const QRectF r(5 + i * 14, 42, 12, 16);
        p.setPen(QPen(edges[i], 1.5));
        p.setBrush(tiles[i]);
        p.drawRoundedRect(r, 2.5, 2.5);
        const QPainterPath digit = glyphPath(QString::number(i + 1), kGothic, 13, true);
        const QRectF db = digit.boundingRect();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0a3c64));
        // Each digit 1 to 4 is centred in its tile by matching bounding-box centres, as the "10"
        // is.
        p.drawPath(QTransform::fromTranslate(r.center().x() - db.center().x(), r.center().y() - db.center().y())
                       .map(digit));
    }
    p.end();
    return {img, palette};
}

namespace {

// The designs, drawn on a 64-unit square; a painter scaled to another size
// draws them at that size.
void drawSuiteIcon(QPainter &p)
{
    // Ground: deep blue with a lighter glow behind the cube.
    QRadialGradient ground(QPointF(30, 26), 46);
    ground.setColorAt(0, QColor(0x6b98f0));
    ground.setColorAt(0.45, QColor(0x2249b8));
    ground.setColorAt(1, QColor(0x0c1c5c));
    p.fillRect(QRectF(0, 0, kIcon, kIcon), ground);

    // An isometric cube: top, left and right faces.
    const QPointF top(32, 6), centre(32, 29), left(10, 18), right(54, 18);
    const QPointF bottom(32, 58), leftLow(10, 46), rightLow(54, 46);
    // The vertical edge vector (0, 29), shared by both side faces.
    const QPointF down = bottom - centre;
    struct Face
    {
        // origin is where the unit square's corner lands and u and v where its two edges go; the
        // face is the parallelogram they span.
        QPointF origin, u, v;
        QColor fill;
        QColor mark;
    };
    const Face faces[] = {
        {left, top - left, centre - left, QColor(0xffde72), QColor(0x6e3e0a)},       // top
        {left, centre - left, down, QColor(0xf7bd3c), QColor(0xffffff)},             // left
        {centre, right - centre, down, QColor(0xb8680e), QColor(0xfff2bc)},          // right
    };
    // The same unit-square "?" goes through each face's transform, so it is skewed to lie flat on
    // that face.
    const QPainterPath mark = fitToUnit(glyphPath(QStringLiteral("?"), kGothic, 40, true), 0.13);
    for (const Face &f : faces) {
        // Maps (x, y) to origin + x·u + y·v; for the left face, (1, 1) goes to (10, 18) + (22, 11)
        // + (0, 29) = (32, 58), the bottom corner.
        const QTransform t(f.u.x(), f.u.y(), f.v.x(), f.v.y(), f.origin.x(), f.origin.y());
        QPolygonF quad = t.map(QPolygonF(QRectF(0, 0, 1, 1)));
        p.setPen(Qt::NoPen);
        p.setBrush(f.fill);
        p.drawPolygon(quad);
        p.setBrush(f.mark);
        p.drawPath(t.map(mark));
    }
    // The outline and the light inner edges come after all faces, so no face covers them.
    p.setPen(QPen(QColor(0x2a1704), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({top, right, rightLow, bottom, leftLow, left}));
    p.setPen(QPen(QColor(0xfff2bc), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(0, 1), bottom - QPointF(0, 1.5));
    p.drawLine(centre, left + QPointF(1.5, 0.5));
    p.drawLine(centre, right - QPointF(1.5, -0.5));
}

void drawQuizIcon(QPainter &p)
{
    // Cover, seen under the pages.
    QPainterPath cover;
    cover.moveTo(3, 30);
    cover.lineTo(32, 36);
    cover.lineTo(61, 30);
    cover.lineTo(61, 56);
    cover.quadTo(46, 55, 32, 61);
    cover.quadTo(18, 55, 3, 56);
    cover.closeSubpath();
    p.setPen(QPen(QColor(60, 16, 20), 1.5));
    p.setBrush(QColor(150, 36, 40));
    p.drawPath(cover);

    // Two pages curving up from the spine.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath page;
        page.moveTo(32, 58);
        // side is -1 for the left page and +1 for the right, mirroring every x offset about the
        // spine at x = 32.
        page.quadTo(32 + side * 14, 50, 32 + side * 27, 53);
        page.lineTo(32 + side * 27, 28);
        page.quadTo(32 + side * 14, 25, 32, 33);
        page.closeSubpath();
        // Runs from the spine outwards, darkest at the spine.
        QLinearGradient g(32, 0, 32 + side * 27, 0);
        g.setColorAt(0, QColor(222, 214, 190));
        g.setColorAt(0.25, QColor(252, 248, 234));
        g.setColorAt(1, QColor(244, 238, 218));
        p.setPen(QPen(QColor(120, 100, 70), 1));
        p.setBrush(g);
        p.drawPath(page);
        // Lines of text on the page.
        p.setPen(QPen(QColor(150, 140, 120, 170), 1));
        for (int line = 0; line < 5; ++line) {
            const double y = 35 + line * 4;
            // Each line drops 2 units from spine to outer edge; the five lines start at y = 35,
            // 39, 43, 47 and 51.
            p.drawLine(QPointF(32 + side * 5, y + 1.5), QPointF(32 + side * 23, y - 0.5));
        }
    }

    // The question mark rises above the book.
    const QPainterPath mark = glyphPath(QStringLiteral("?"), kGothic, 40, true);
    const QRectF mb = mark.boundingRect();
    QTransform t;
    t.translate(32, 18);
    // Scaled so the mark is 30 units tall whatever the font's metrics and centred on (32, 18), so
    // it spans about y = 3 to 33, the extent of the fill gradient below.
    t.scale(30 / mb.height(), 30 / mb.height());
    t.translate(-mb.center().x(), -mb.center().y());
    const QPainterPath placed = t.map(mark);
    // A 4-unit white stroke first, then the fill with no pen, leaves a 2-unit white rim around the
    // mark.
    p.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(placed);
    QLinearGradient g(0, 3, 0, 33);
    g.setColorAt(0, QColor(70, 130, 235));
    g.setColorAt(1, QColor(24, 60, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(placed);
}

void drawColourLabIcon(QPainter &p)
{    p.setPen(QPen(QColor(80, 80, 96), 1.5));
    p.setBrush(QColor(14, 14, 22));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 11, 11);

    // Light adds up where the circles overlap: yellow, cyan, magenta, white.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // Plus mode stays set for the rest of this painter; paintProgramIcon ends the painter right
    // after the design draws.
    p.setPen(Qt::NoPen);
    const double r = 17;
    // Centres lie about 19 to 19.5 units apart with radius 17, so each pair overlaps and all three
    // overlap in the middle.
    const QPointF centres[] = {QPointF(32, 22), QPointF(22.5, 39), QPointF(41.5, 39)};
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawEllipse(centres[i], r, r);
    }
}

void drawDrillIcon(QPainter &p)
{
    // Wooden frame and dark green slate.
    QLinearGradient wood(0, 2, 0, 62);
    wood.setColorAt(0, QColor(196, 140, 80));
    wood.setColorAt(1, QColor(132, 84, 40));
    p.setPen(QPen(QColor(80, 48, 20), 1.5));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 6, 6);
    QLinearGradient slate(0, 8, 0, 56);
    slate.setColorAt(0, QColor(52, 92, 78));
    slate.setColorAt(1, QColor(30, 62, 52));
    p.setPen(QPen(QColor(20, 40, 34), 1));
    p.setBrush(slate);
    p.drawRect(QRectF(8, 8, 48, 48));

    // Chalk signs, one per quarter.
    const QColor chalk(246, 246, 236, 235);
    p.setPen(QPen(chalk, 3.4, Qt::SolidLine, Qt::RoundCap));
    const double a = 7;
    // The four signs sit at the centres of the slate's quarters, with arms of a = 7 units.
    const QPointF plus(20, 20), minus(44, 20), times(20, 44), divide(44, 44);
    p.drawLine(plus - QPointF(a, 0), plus + QPointF(a, 0));
    p.drawLine(plus - QPointF(0, a), plus + QPointF(0, a));
    p.drawLine(minus - QPointF(a, 0), minus + QPointF(a, 0));
    // The × arms step 0.8·a along each axis, about 7.9 units along the diagonal, close to the 7 of
    // the other signs.
    const double d = a * 0.8;
    p.drawLine(times - QPointF(d, d), times + QPointF(d, d));
    p.drawLine(times - QPointF(d, -d), times + QPointF(d, -d));
    p.drawLine(divide - QPointF(a, 0), divide + QPointF(a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(chalk);
    p.drawEllipse(divide - QPointF(0, 5.5), 2.3, 2.3);
    p.drawEllipse(divide + QPointF(0, 5.5), 2.3, 2.3);

    // A faint wipe of chalk dust across the slate.
    p.setPen(QPen(QColor(255, 255, 255, 28), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 34), QPointF(52, 30));
}

void drawServiceTimeIcon(QPainter &p)
{
    const QPointF c(29, 30);
    const double r = 26;
    QRadialGradient rim(c - QPointF(6, 8), r * 1.4);
    rim.setColorAt(0, QColor(255, 190, 110));
    rim.setColorAt(1, QColor(200, 96, 30));
    p.setPen(QPen(QColor(110, 50, 14), 1.5));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    QRadialGradient face(c - QPointF(5, 6), r);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(236, 232, 222));
    p.setPen(QPen(QColor(150, 80, 30), 1));
    p.setBrush(face);
    p.drawEllipse(c, r - 5, r - 5);

    // Hour marks.
    for (int i = 0; i < 12; ++i) {
        // Angle 0 points up and, with y growing downwards, increases clockwise: dir = (sin, −cos)
        // gives (1, 0) for i = 3, the 3 o'clock mark.
        const double angle = i * M_PI / 6;
        const QPointF dir(std::sin(angle), -std::cos(angle));
        // The marks at 12, 3, 6 and 9 are thicker and reach 2 units further in.
        const bool major = i % 3 == 0;
        p.setPen(QPen(QColor(60, 50, 50), major ? 2.2 : 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * (r - 8), c + dir * (r - (major ? 12.5 : 10.5)));
    }
    // Hands at ten past ten.
    auto hand = [&](double minutesOnDial, double length, double width, const QColor &colour) {
        // Minutes on the dial become degrees at 6 per minute: 10 gives 60°, pointing at 2, and
        // 50.8 about 305°, the hour hand at ten past ten, a sixth of the way from 10 to 11.
        const double angle = minutesOnDial / 60 * 2 * M_PI;
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::sin(angle), -std::cos(angle)) * length);
    };
    hand(50.8, 11, 3.2, QColor(40, 36, 40));
    hand(10, 16, 2.2, QColor(40, 36, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 30));
    p.drawEllipse(c, 2.2, 2.2);

    // The plus badge: time is added up.
    const QPointF b(49, 49);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    QRadialGradient badge(b - QPointF(3, 3), 15);
    badge.setColorAt(0, QColor(120, 220, 110));
    badge.setColorAt(1, QColor(30, 140, 50));
    p.setBrush(badge);
    p.drawEllipse(b, 13, 13);
    p.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(b - QPointF(6.5, 0), b + QPointF(6.5, 0));
    p.drawLine(b - QPointF(0, 6.5), b + QPointF(0, 6.5));
}

// ---- Small sizes ----------------------------------------------------------
// At 16 and 24 pixels the designs' fine lines and lettering fall between
// pixels and blur, so these sizes are drawn anew on the pixel grid: fewer
// parts, whole-pixel strokes and hand-set pixel lettering.

constexpr int kLargestSmallIcon = 24;

// Sets the pixels marked '#' in `rows`, the first row at `origin`.
void drawPixels(QPainter &p, QPoint origin, std::initializer_list<const char *> rows, const QColor &colour)
{
    int y = origin.y();
    for (const char *row : rows) {
        // Each '#' fills one whole pixel at origin + (column, row); rows may differ in length,
        // each ending at its terminator.
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == '#')
                p.fillRect(QRect(origin.x() + x, y, 1, 1), colour);
        }
        ++y;
    }
}

// The same pixels with a one-pixel halo around them, so they stand out on
// any ground.
void drawPixelsWithHalo(QPainter &p, QPoint origin, std::initializer_list<const char *> rows, const QColor &colour,
                        const QColor &halo)
{
    // The pattern is painted in the halo colour at all nine offsets of a 3 by 3 block, so the halo
    // covers diagonals too, before the pattern itself goes on top.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            drawPixels(p, origin + QPoint(dx, dy), rows, halo);
    }
    drawPixels(p, origin, rows, colour);
}

void drawQuestionMark(QPainter &p, int size, QPoint origin, const QColor &colour)
{
    // Below 24 pixels the mark is 3 pixels wide and 5 tall, from 24 on 4 wide and 6 tall; the
    // caller uses the same split for its width.
    if (size < kLargestSmallIcon)
        drawPixels(p, origin, {"###", "  #", " ##", "   ", " # "}, colour);
    else
        drawPixels(p, origin, {" ## ", "#  #", "  # ", " #  ", "    ", " #  "}, colour);
}

void drawSuiteIconSmall(QPainter &p, int n)
{
    p.setPen(QPen(QColor(0x0c1c5c), 1));
    p.setBrush(QColor(0x2249b8));
    // The 0.5 offsets put the 1-pixel pen on pixel centres, so the frame covers whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, n - 1, n - 1), n / 8.0, n / 8.0);

    // The cube as in the large design, on whole pixels: its sides rise one
    // pixel in two, so its edges stay clean.
    const double m = 1.5;
    // q is a quarter of the height inside the margins; at n = 16 it is 3.25, so each slanted edge
    // runs 6.5 across for 3.25 down, the two-to-one slope that stays clean on the grid.
    const double q = (n - 2 * m) / 4;
    const double c = n / 2.0;
    const QPointF top(c, m), rightUp(n - m, m + q), rightDown(n - m, m + 3 * q), bottom(c, n - m);
    const QPointF leftDown(m, m + 3 * q), leftUp(m, m + q), centre(c, m + 2 * q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xffde72));
    p.drawPolygon(QPolygonF({top, rightUp, centre, leftUp}));
    p.setBrush(QColor(0xf7bd3c));
    p.drawPolygon(QPolygonF({leftUp, centre, bottom, leftDown}));
    p.setBrush(QColor(0xb8680e));
    p.drawPolygon(QPolygonF({centre, rightUp, rightDown, bottom}));
    p.setPen(QPen(QColor(0x2a1704), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({top, rightUp, rightDown, bottom, leftDown, leftUp}));

    const int glyph = n < kLargestSmallIcon ? 3 : 4;
    // The row just above the cube's centre: int(1.5 + 6.5) − 1 = 7 at 16 pixels and 11 at 24.
    const int faceTop = int(m + 2 * q) - 1;
    // At 16 pixels only the left face has room for its mark.
    drawQuestionMark(p, n, QPoint(int(c / 2 + m / 2) - glyph / 2 + 1, faceTop), QColor(0xffffff));
    // The left mark starts at x = 4 at 16 pixels and x = 5 at 24; the right one, drawn only from
    // 24, at int(18 − 0.75) − 2 = 15.
    if (n >= kLargestSmallIcon)
        drawQuestionMark(p, n, QPoint(int(c + c / 2 - m / 2) - glyph / 2, faceTop), QColor(0xfff2bc));
}

void drawQuizIconSmall(QPainter &p, int n)
{
    // A wide open book in the lower part, a large question mark above it.
    const double bookTop = n * 0.45;
    const double mid = n / 2.0;
    p.setPen(QPen(QColor(60, 16, 20), 1));
    p.setBrush(QColor(150, 36, 40));
    p.drawPolygon(QPolygonF({QPointF(0.5, bookTop + 1), QPointF(mid, bookTop + 2), QPointF(n - 0.5, bookTop + 1),
                             QPointF(n - 0.5, n - 1.5), QPointF(mid, n - 0.5), QPointF(0.5, n - 1.5)}));
    p.setPen(QPen(QColor(120, 100, 70), 1));
    p.setBrush(QColor(250, 246, 230));
    for (int side = -1; side <= 1; side += 2) {
        // Each page runs from the spine to 1.5 pixels inside its side of the icon.
        const double edge = mid + side * (mid - 1.5);
        p.drawPolygon(QPolygonF({QPointF(mid, bookTop + 1), QPointF(edge, bookTop), QPointF(edge, n - 3.5),
                                 QPointF(mid, n - 2.5)}));
    }
    if (n >= kLargestSmallIcon) {
        // Room for two lines of text on each page.
        p.setPen(QPen(QColor(150, 140, 120), 1));
        for (int side = -1; side <= 1; side += 2) {
            for (int line = 0; line < 2; ++line) {
                // At 24 pixels bookTop is 10.8, so the two lines sit at y = 15.3 and 18.3.
                const double y = bookTop + 4.5 + 3 * line;
                p.drawLine(QPointF(mid + side * 2.5, y), QPointF(mid + side * (mid - 4), y));
            }
        }
    }
    const QColor blue(24, 72, 190);
    // The white halo keeps the blue mark readable over the page and the cover; at 16 the
    // 5-pixel-wide mark starts at column 6.
    if (n < kLargestSmallIcon)
        drawPixelsWithHalo(p, QPoint(6, 0), {" ### ", "#   #", "   # ", "  #  ", "     ", "  #  "}, blue, Qt::white);
    else
        drawPixelsWithHalo(p, QPoint(8, 0),
                           {" #### ", "##  ##", "    ##", "   ## ", "  ##  ", "      ", "  ##  ", "  ##  "}, blue,
                           Qt::white);
}

void drawDrillIconSmall(QPainter &p, int n)
{
    // Frame, slate and the four signs, each on whole pixels: a one-pixel
    // frame and 5-pixel signs at 16, a two-pixel frame and 6-pixel signs
    // drawn two pixels thick at 24.
    const bool tiny = n < kLargestSmallIcon;
    const int frame = tiny ? 1 : 2;
    const int sign = tiny ? 5 : 6;
    const int stroke = tiny ? 1 : 2;
    const int margin = tiny ? 1 : 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 102, 54));
    p.drawRoundedRect(QRectF(0, 0, n, n), frame + 1, frame + 1);
    p.fillRect(QRect(frame, frame, n - 2 * frame, n - 2 * frame), QColor(40, 78, 64));

    const QColor chalk(246, 246, 236);
    // Near and far corners of the sign boxes: at 16, a = 2 and b = 16 − 1 − 1 − 5 = 9; at 24, a =
    // 4 and b = 14.
    const int a = frame + margin;
    const int b = n - frame - margin - sign;
    // The offset that centres a stroke in its box: (5 − 1) / 2 = 2 at 16 and (6 − 2) / 2 = 2 at
    // 24.
    const int middle = (sign - stroke) / 2;
    // + and −
    p.fillRect(QRect(a, a + middle, sign, stroke), chalk);
    p.fillRect(QRect(a + middle, a, stroke, sign), chalk);
    p.fillRect(QRect(b, a + middle, sign, stroke), chalk);
    // ÷: the bar with a dot above and below
    p.fillRect(QRect(b, b + middle, sign, stroke), chalk);
    // The dots are the top and bottom rows of the sign box, which leaves one slate row between
    // each dot and the bar at both sizes.
    p.fillRect(QRect(b + middle, b, stroke, 1), chalk);
    p.fillRect(QRect(b + middle, b + sign - 1, stroke, 1), chalk);
    // ×: pixel steps along both diagonals
    for (int i = 0; i < sign; ++i) {
        p.fillRect(QRect(a + i, b + i, 1, 1), chalk);
        p.fillRect(QRect(a + sign - 1 - i, b + i, 1, 1), chalk);
        // At 24 each step gets a second pixel, right of the falling diagonal and left of the
        // rising one, making both strokes two pixels thick; i + 1 < sign keeps that pixel inside
        // the box.
        if (!tiny && i + 1 < sign) {
            p.fillRect(QRect(a + i + 1, b + i, 1, 1), chalk);
            p.fillRect(QRect(a + sign - 2 - i, b + i, 1, 1), chalk);
        }
    }
}

void drawServiceTimeIconSmall(QPainter &p, int n)
{
    const bool tiny = n < kLargestSmallIcon;
    // The clock fills the upper left, the badge overlaps its lower right.
    const double r = tiny ? 7 : 10.5;
    // Centring at r + 0.5 leaves half a pixel at the top and left for the 1-pixel pen.
    const QPointF c(r + 0.5, r + 0.5);
    p.setPen(QPen(QColor(110, 50, 14), 1));
    p.setBrush(QColor(226, 130, 56));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double face = r - (tiny ? 2 : 2.5);
    p.drawEllipse(c, face, face);
    if (!tiny) {
        for (int i = 0; i < 4; ++i) {
            const QPointF dir(std::sin(i * M_PI / 2), -std::cos(i * M_PI / 2));
            p.setPen(QPen(QColor(60, 50, 50), 1.5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(c + dir * (face - 0.5), c + dir * (face - 2.5));
        }
    }
    const QColor hands(40, 36, 40);
    p.setPen(QPen(hands, tiny ? 1.3 : 1.8, Qt::SolidLine, Qt::RoundCap));
    // The short hand points to 10 (−60°) and the long one to 2 (+60°), ten past ten as in the
    // large design, at 0.6 and 0.85 of the face radius.
    p.drawLine(c, c + QPointF(std::sin(-M_PI / 3), -std::cos(-M_PI / 3)) * (face * 0.6));
    p.drawLine(c, c + QPointF(std::sin(M_PI / 3), -std::cos(M_PI / 3)) * (face * 0.85));

    const double badge = tiny ? 3.5 : 5.5;
    // The badge sits against the bottom-right corner: at 16 its centre is 16 − 3.5 − 0.5 = 12.
    const QPointF b(n - badge - 0.5, n - badge - 0.5);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(40, 150, 60));
    p.drawEllipse(b, badge, badge);
    // Anti-aliasing is off so the plus is made of whole pixels; it is turned back on afterwards.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int arm = tiny ? 2 : 3;
    const int stroke = tiny ? 1 : 2;
    // At 16 the bars cover pixels 10 to 14 through pixel 12; at 24 both bars are six pixels long
    // and two thick, crossing on pixels 18 and 19.
    const QPoint centre(int(b.x()) - (stroke - 1) / 2, int(b.y()) - (stroke - 1) / 2);
    p.fillRect(QRect(centre.x() - arm + (tiny ? 0 : 1), centre.y(), 2 * arm + (tiny ? 1 : 0), stroke), Qt::white);
    p.fillRect(QRect(centre.x(), centre.y() - arm + (tiny ? 0 : 1), stroke, 2 * arm + (tiny ? 1 : 0)), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
}

} // namespace

PaletteIcon paintSuiteIcon()
{
    // 16 entries: the ground blues and cube colours of the suite design plus four neutrals,
    // returned with the 64-pixel image.
    const QList<QRgb> palette = {
        0xff0c1c5c, 0xff16308e, 0xff2249b8, 0xff3a6ada, 0xff6b98f0, // blues of the ground
        0xff2a1704, 0xff6e3e0a, 0xffb8680e, 0xffe69526, 0xfff7bd3c, 0xffffde72, 0xfffff2bc, // the cube
        0xffffffff, 0xffd8d2c4, 0xff8a8a96, 0xff000000,
    };
    return {paintProgramIcon(ProgramIcon::Suite, kIcon), palette};
}

QImage paintQuizIcon()
{
    // The remaining wrappers draw their design at the 64-pixel size and carry no palette.
    return paintProgramIcon(ProgramIcon::Quiz, kIcon);
}

QImage paintColourLabIcon()
{
    return paintProgramIcon(ProgramIcon::ColourLab, kIcon);
}

QImage paintDrillIcon()
{
    return paintProgramIcon(ProgramIcon::Drill, kIcon);
}

QImage paintServiceTimeIcon()
{
    return paintProgramIcon(ProgramIcon::ServiceTime, kIcon);
}

QImage paintProgramIcon(ProgramIcon icon, int size)
{
    struct Design
    {
        ProgramIcon icon;
        void (*draw)(QPainter &);
        void (*drawSmall)(QPainter &, int); // none where the large design scales cleanly
    };
    // Table order does not matter, since the entry is looked up by its icon.
    static constexpr Design kDesigns[] = {
        {ProgramIcon::Suite, drawSuiteIcon, drawSuiteIconSmall},
        {ProgramIcon::ColourLab, drawColourLabIcon, nullptr}, // round discs do not blur
        {ProgramIcon::Quiz, drawQuizIcon, drawQuizIconSmall},
        {ProgramIcon::Drill, drawDrillIcon, drawDrillIconSmall},
        {ProgramIcon::ServiceTime, drawServiceTimeIcon, drawServiceTimeIconSmall},
    };
    const Design &design = *std::find_if(std::begin(kDesigns), std::end(kDesigns),
                                         [icon](const Design &d) { return d.icon == icon; });
    QImage img = newCanvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Sizes up to 24 use the pixel-grid design where one exists, and the small drawers treat any
    // size under 24 like 16; otherwise the painter scales the 64-unit design, by 4 for 256 pixels.
    if (size <= kLargestSmallIcon && design.drawSmall) {
        design.drawSmall(p, size);
    } else {
        p.scale(size / double(kIcon), size / double(kIcon));
        design.draw(p);
    }
    p.end();
    return img;
}

QImage contactSheet(const QList<QList<QImage>> &rows)
{
    constexpr int kGap = 12;
    constexpr int kZoom = 4;
    constexpr int kZoomedBelow = 48;
    const QColor grounds[] = {QColor(0xf2f2f2), QColor(0x303438)};
    int width = kGap;
    int height = kGap;
    // This first pass sizes the sheet with the same steps the drawing pass takes: per icon two
    // cells of width + gap, one per ground, plus a 4× copy and a gap when it is narrower than 48.
    // A row of 16, 24 and 64-pixel icons needs 12 + 2·(28 + 36 + 76) + (64 + 12) + (96 + 12) =
    // 476.
    for (const QList<QImage> &row : rows) {
        int rowWidth = kGap;
        int rowHeight = 0;
        for (const QImage &icon : row) {
            rowWidth += 2 * (icon.width() + kGap) + (icon.width() < kZoomedBelow ? icon.width() * kZoom + kGap : 0);
            rowHeight = std::max(rowHeight, icon.height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + kGap;
    }
    QImage sheet = newCanvas(width, height, QColor(0xd8d8d8));
    QPainter p(&sheet);
    int y = kGap;
    for (const QList<QImage> &row : rows) {
        int rowHeight = 0;
        for (const QImage &icon : row)
            rowHeight = std::max(rowHeight, icon.height());
        int x = kGap;
        for (const QColor &ground : grounds) {
            for (const QImage &icon : row) {
                // Each cell reaches half a gap beyond its icon, so neighbouring cells meet without
                // grey between them, and icons are aligned to the bottom of the row's tallest.
                p.fillRect(QRect(x - kGap / 2, y - kGap / 2, icon.width() + kGap, rowHeight + kGap), ground);
                p.drawImage(x, y + rowHeight - icon.height(), icon);
                x += icon.width() + kGap;
            }
        }
        for (const QImage &icon : row) {
            if (icon.width() >= kZoomedBelow)
                continue;
            // FastTransformation repeats each pixel as a 4 by 4 block instead of smoothing, so
            // single pixels stay visible; the zoomed copies appear only on the light ground.
            const QImage zoomed = icon.scaled(icon.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            p.fillRect(QRect(x - kGap / 2, y - kGap / 2, zoomed.width() + kGap, rowHeight + kGap), grounds[0]);
            p.drawImage(x, y + rowHeight - zoomed.height(), zoomed);
            x += zoomed.width() + kGap;
        }
        y += rowHeight + kGap;
    }
    p.end();
    return sheet;
}

} // namespace makeassets
