/*
 * Paints the landscape pictures at any whole scale. Each public painter starts from a black canvas
 * `scale` times its design size and composites layers from back to front: sky gradient, glows,
 * streaks or cumulus clouds, a mountain range, then alternating mist bands and ridges, a meadow, a
 * vignette and lettering. Each later layer covers the ones before. The layer painters take their
 * shapes from Rng and Noise1D objects built from fixed seeds given in their style structs. Several
 * calls share one Rng passed by reference, so the order of those calls decides which numbers each
 * layer draws.
 */
#include "scenery.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace makeassets {

namespace {

const QString kMincho = QStringLiteral("IPAMincho");
const QString kGothic = QStringLiteral("IPAPGothic");

// Every painter below draws in design pixels (the 1× picture's) on an image
// `scale` times as large: vector work through a scaled painter, pixel work
// by hand. At scale 1 nothing is scaled, so the 1× pictures stay exactly as
// they were drawn before the larger ones existed.
void scalePainter(QPainter &p, int scale)
{
    if (scale != 1)
        p.scale(scale, scale);
}

// The image's area in design pixels.
QRect designRect(const QImage &image, int scale)
{
    // At scale 3 a 1887 × 1416 image gives 629 × 472, the rect a scaled painter must fill to cover
    // every image pixel.
    return QRect(QPoint(), image.size() / scale);
}

struct Stop
{
    double at;
    QColor colour;
};

// The gradient runs from y 0 to bottom in design pixels; below bottom the last stop's colour
// continues, as QGradient pads by default.
void fillSky(QImage &image, int scale, std::initializer_list<Stop> stops, double bottom)
{
    QPainter p(&image);
    scalePainter(p, scale);
    QLinearGradient g(0, 0, 0, bottom);
    for (const Stop &s : stops)
        g.setColorAt(s.at, s.colour);
    p.fillRect(designRect(image, scale), g);
}

// A soft light (sun, bright haze) added on top with screen blending.
void glow(QImage &image, int scale, QPointF centre, double radius, const QColor &colour)
{
    // Screen blending only lightens, and the gradient fades to transparent at radius, so the glow
    // has no visible edge.
    QPainter p(&image);
    scalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.fillRect(designRect(image, scale), g);
}

struct RidgeStyle
{
    std::uint64_t seed = 1;
    double baseY = 0;        // mean height of the ridge line
    double amplitude = 40;   // how far peaks rise above baseY
    double wavelength = 200; // width of the largest features
    int octaves = 5;
    double sharpness = 0.5;  // 0 rolling hills, 1 sharp peaks
    QColor top;              // colour at the crest
    QColor bottom;           // colour further down
    double depth = 120;      // over how many pixels top turns into bottom
    double shading = 0.35;   // strength of the light on the slopes
};

// The crest's height (image pixels) over each image column, from 4 design
// pixels left of the image to 4 right of it.
std::vector<double> ridgeLine(const RidgeStyle &s, int width, int scale)
{
    // Two noises from neighbouring seeds: one smooth, one with a shorter wavelength that is folded
    // into ridges.
    const Noise1D smooth(s.seed, s.octaves, s.wavelength);
    const Noise1D ridged(s.seed + 1000, s.octaves, s.wavelength * 0.8);
    // Holds width + 8·scale samples, 4 design pixels on each side; 629 + 8 = 637 at scale 1. Image
    // column x is entry x + 4·scale.
    std::vector<double> ys(static_cast<std::size_t>(width + 8 * scale));
    for (int x = 0; x < width + 8 * scale; ++x) {
        const double fx = x / double(scale) - 4;
        // Folding |value| turns each zero crossing of the noise into a sharp peak, so r is largest
        // where the noise is near zero.
        const double r = 1 - 2 * std::abs(ridged.value(fx));
        // sharpness blends the rolling and the ridged noise. At 0.45 the height is 0.55 × 1.6 ×
        // smooth + 0.45 × r.
        const double h = (1 - s.sharpness) * smooth.value(fx) * 1.6 + s.sharpness * r;
        // Heights rise upward, so they are subtracted from baseY; the result is then multiplied
        // into image pixels.
        ys[static_cast<std::size_t>(x)] = scale * (s.baseY - s.amplitude * h);
    }
    return ys;
}

// Draws one layer of rounded hills with light from the left (in image
// pixels, as its shading goes column by column).
void paintRidge(QImage &image, int scale, const RidgeStyle &s)
{
    const int w = image.width();
    const int h = image.height();
    const std::vector<double> ys = ridgeLine(s, w, scale);
    // Clamping lets the outline and the slope sample reach 9·scale past the stored margin; those
    // columns repeat the end height.
    auto crest = [&](int x) {
        return ys[static_cast<std::size_t>(std::clamp(x + 4 * scale, 0, int(ys.size()) - 1))];
    };

    QPainterPath path;
    // The outline starts and ends 4·scale below the bottom edge, so antialiasing leaves no seam at
    // the image border.
    path.moveTo(-4 * scale, h + 4 * scale);
    for (int x = -4 * scale; x <= w + 3 * scale; ++x)
        path.lineTo(x, crest(x));
    path.lineTo(w + 4 * scale, h + 4 * scale);
    path.closeSubpath();
    const double minY = *std::min_element(ys.begin(), ys.end());

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The colour gradient starts at the highest crest, minY, and reaches bottom s.depth design
    // pixels lower, the same for all columns.
    QLinearGradient g(0, minY, 0, minY + s.depth * scale);
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.fillPath(path, g);

    // Clipping to the hill keeps each column's shading strip from spilling into the sky above the
    // crest.
    p.setClipPath(path);
    for (int x = 0; x < w; ++x) {
        // Slope over a few pixels: faces rising to the right look towards the light.
        const double slope = (crest(x + 9 * scale) - crest(x - 9 * scale)) / (18.0 * scale);
        const double light = std::clamp(-slope * 1.4, -1.0, 1.0) * s.shading;
        const double top = crest(x);
        const double fall = s.depth * 0.7 * scale;
        QLinearGradient shade(0, top, 0, top + fall);
        // Lit faces get a warm near-white and faces turned away a dark blue. Either fades to
        // nothing over 0.7 × depth below the crest.
        const QColor tone = light > 0 ? QColor(255, 250, 235) : QColor(10, 15, 40);
        QColor c = tone;
        c.setAlphaF(float(std::abs(light)));
        shade.setColorAt(0, c);
        c.setAlpha(0);
        shade.setColorAt(1, c);
        // The strip starts 2·scale above the crest so the antialiased edge is shaded too.
        p.fillRect(QRectF(x, top - 2 * scale, 1, fall + 2 * scale), shade);
    }
}

struct RangeStyle
{
    std::uint64_t seed = 1;
    int peaks = 8;            // summits across the width
    double summitTop = 0;     // highest and lowest summit (image y)
    double summitBottom = 0;
    double baseY = 0;         // foot of the range: from here down it fades into haze
    double slopeMin = 0.4;    // flank steepness, y per x
    double slopeMax = 0.9;
    QColor lit;               // sunlit flanks (light from the left)
    QColor shadow;            // flanks turned away
    QColor haze;              // air colour the range fades into
    double hazeAmount = 0;    // overall fade, for distance
    double footHaze = 0.6;    // fade at the foot
    double texture = 0.35;    // strength of the gullies
    double snowLine = -1;     // y above which snow lies; < 0 for none
};

// A mountain range built from individual peaks, each with a lit and a shaded
// flank, gullies running down the flanks and snow on the tops. Peaks nearer
// the viewer hide those behind them, which gives the range its depth.
void paintRange(QImage &image, int scale, const RangeStyle &s)
{
    // Peaks and shading in design pixels; the samples per image pixel.
    const int w = image.width() / scale;
    struct Peak
    {
        double x, y, left, right, z;
    };
    Rng rng(s.seed);
    std::vector<Peak> peaks;
    for (int i = 0; i < s.peaks; ++i) {
        // Summits are spread over 1.2 widths starting 0.1 width left of the picture, so flanks
        // enter from both edges; each summit sits at a random place in its own slot. With 9 peaks
        // on 629 pixels, peak 0 at offset 0.5 lands at 0.5 / 9 × 754.8 − 62.9 ≈ −21.
        const double x = (i + rng.range(0.1, 0.9)) / s.peaks * w * 1.2 - w * 0.1;
        // z is a random depth. In shade, the covering peak with the smallest z is the one seen, so
        // smaller z counts as nearer.
        peaks.push_back({x, rng.range(s.summitTop, s.summitBottom), rng.range(s.slopeMin, s.slopeMax),
                         rng.range(s.slopeMin, s.slopeMax), rng.uniform()});
    }
    // Offset seeds keep the roughness, gullies and snow edge unlike one another and unlike the
    // peak placement.
    const Noise1D rough(s.seed + 1, 6, 48);
    const Noise1D gullies(s.seed + 2, 4, 22);
    const Noise1D snowEdge(s.seed + 3, 4, 22);

    // Two sub-columns and two sub-rows per pixel keep the edges smooth.
    constexpr int kSub = 2;
    // tops holds, for each peak and sub-column, the design y of that peak's outline. crest keeps,
    // per image column, the highest (smallest) of them all, so the pixel loop can skip the empty
    // sky.
    const int subWidth = image.width() * kSub;
    std::vector<double> tops(peaks.size() * std::size_t(subWidth));
    auto top = [&](std::size_t peak, int sx) -> double & { return tops[peak * std::size_t(subWidth) + std::size_t(sx)]; };
    std::vector<double> crest(std::size_t(image.width()), 1e9);
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const Peak &p = peaks[i];
        for (int sx = 0; sx < subWidth; ++sx) {
            const double x = (sx + 0.5) / (kSub * scale);
            const double d = x - p.x;
            // Flanks steepen towards the summit, as worn mountains do.
            const double fall = (d < 0 ? p.left : p.right) * 60 * std::pow(std::abs(d) / 60, 0.8);
            // Roughness fades out within 20 pixels of the summit so the tops stay clean. Adding i
            // × 313 gives each peak a different stretch of the noise.
            const double jag = rough.value(x + double(i) * 313) * std::min(1.0, std::abs(d) / 20) * 15;
            top(i, sx) = p.y + fall + jag;
            crest[std::size_t(sx / kSub)] = std::min(crest[std::size_t(sx / kSub)], top(i, sx));
        }
    }

    // Shades one sample point given in design pixels; returns transparent when no peak's outline
    // lies above it.
    auto shade = [&](double x, double y, int sx) -> QColor {
        int best = -1;
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            // Of all peaks whose outline is at or above y, the one with the smallest z wins; this
            // is how nearer peaks hide those behind.
            if (top(i, sx) <= y && (best < 0 || peaks[i].z < peaks[std::size_t(best)].z))
                best = int(i);
        }
        if (best < 0)
            return QColor(0, 0, 0, 0);
        const Peak &p = peaks[std::size_t(best)];
        // Light comes from the left, so the flank left of the summit is the lit one.
        const bool litFlank = x < p.x;
        const double slope = litFlank ? p.left : p.right;
        // Gullies run down the flank, leaning with it.
        const double u = x + (litFlank ? 1 : -1) * (y - p.y) / slope * 0.55 + best * 1000;
        const double g = gullies.value(u);
        double light = (litFlank ? 0.55 : -0.45) + g * s.texture;
        // A brighter rim just under a lit crest, a darker one under a shaded crest.
        const double below = y - top(std::size_t(best), sx);
        // The rim term fades with depth under the crest: 6 pixels down it is e^−1 ≈ 0.37 of its
        // full strength.
        light += (litFlank ? 0.25 : -0.1) * std::exp(-below / 6);
        // light, clamped to −1..1, maps to 0..1 between shadow and lit; light 0.55 lands 0.775 of
        // the way to lit.
        QColor c = mix(s.shadow, s.lit, 0.5 + 0.5 * std::clamp(light, -1.0, 1.0));
        // The default snowLine of −1, which the sunset keeps, skips snow; only a positive line
        // adds it.
        if (s.snowLine > 0) {
            // The snow edge wanders with its own noise, follows the gullies and lies 8 pixels
            // lower on shaded flanks. Cover ramps from 0 to 1 over the 3 pixels above it.
            const double edge = s.snowLine + snowEdge.value(u * 1.7) * 22 + g * 14 + (litFlank ? 0 : 8);
            const double cover = std::clamp((edge - y) / 3, 0.0, 1.0);
            if (cover > 0) {
                const QColor snow = litFlank ? QColor(252, 252, 255) : QColor(178, 192, 222);
                // In gullies (negative g) the snow takes up to 35 % of the rock colour, so they
                // show through.
                c = mix(c, mix(snow, c, std::max(0.0, -g) * 0.35), cover);
            }
        }
        // Haze grows from none at the highest summit to footHaze at baseY and stays full below.
        // The 1.6 power keeps most of it near the foot.
        const double foot = std::pow(std::clamp((y - s.summitTop) / (s.baseY - s.summitTop), 0.0, 1.0), 1.6);
        c = mix(c, s.haze, foot * s.footHaze);
        // hazeAmount then fades the whole range evenly; more distant ranges get more.
        c = mix(c, s.haze, s.hazeAmount);
        return c;
    };

    for (int x = 0; x < image.width(); ++x) {
        // Rows above the highest outline in this column cannot be covered, so the scan starts
        // there.
        const int first = std::max(0, int(std::floor(crest[std::size_t(x)] * scale)));
        for (int y = first; y < image.height(); ++y) {
            // Four samples per pixel (kSub × kSub) are summed with colour premultiplied by alpha,
            // so transparent samples add nothing.
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < kSub; ++j) {
                for (int k = 0; k < kSub; ++k) {
                    const int sx = x * kSub + j;
                    const QColor c = shade((sx + 0.5) / (kSub * scale), (y + (k + 0.5) / kSub) / scale, sx);
                    const double ca = c.alphaF();
                    r += c.redF() * ca;
                    g += c.greenF() * ca;
                    b += c.blueF() * ca;
                    a += ca;
                }
            }
            if (a <= 0)
                continue;
            const double n = kSub * kSub;
            const double alpha = a / n;
            // The pixel is changed in place through scanLine, which needs 32 bits per pixel; the
            // written result is opaque.
            QRgb *px = reinterpret_cast<QRgb *>(image.scanLine(y)) + x;
            const QColor under = QColor::fromRgb(*px);
            // Source-over with the averaged sample: a pixel half covered by rock keeps half of
            // what lay under it.
            const auto blend = [&](double src, double dst) { return src / n + dst * (1 - alpha); };
            *px = qRgb(int(std::lround(255 * blend(r, under.redF()))), int(std::lround(255 * blend(g, under.greenF()))),
                       int(std::lround(255 * blend(b, under.blueF()))));
        }
    }
}

// A band of mist: a vertical soft gradient plus drifting wisps.
void paintMist(QImage &image, int scale, double centreY, double halfHeight, const QColor &colour, int wisps,
               std::uint64_t seed)
{
    const int w = image.width() / scale;
    // The mist goes on its own layer so the blur softens only the mist and not the picture under
    // it.
    QImage layer = newCanvas(image.width(), image.height());
    {
        QPainter p(&layer);
        scalePainter(p, scale);
        p.setRenderHint(QPainter::Antialiasing);
        // The band is transparent at centreY ± halfHeight and at full colour at centreY.
        QLinearGradient g(0, centreY - halfHeight, 0, centreY + halfHeight);
        QColor clear = colour;
        clear.setAlpha(0);
        g.setColorAt(0, clear);
        g.setColorAt(0.5, colour);
        g.setColorAt(1, clear);
        p.fillRect(QRectF(0, centreY - halfHeight, w, 2 * halfHeight), g);

        Rng rng(seed);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < wisps; ++i) {
            QColor c = colour;
            // Each wisp takes 30–80 % of the colour's own alpha.
            c.setAlphaF(float(colour.alphaF() * rng.range(0.3, 0.8)));
            p.setBrush(c);
            const double ww = rng.range(70, 240);
            const double hh = rng.range(6, halfHeight * 0.5 + 8);
            p.drawEllipse(QPointF(rng.range(-40, w + 40), centreY + rng.range(-0.6, 0.6) * halfHeight), ww / 2,
                          hh / 2);
        }
    }
    // The blur radius is in image pixels, hence 7 × scale to look the same at every scale.
    blur(layer, 7 * scale);
    QPainter p(&image);
    p.drawImage(0, 0, layer);
}

// A heaped cloud: overlapping puffs with a flat base, lit from the upper left.
void paintCumulus(QImage &image, int scale, QPointF baseCentre, double width, double height, Rng &rng,
                  const QColor &lit, const QColor &shade, double opacity)
{
    struct Puff
    {
        QPointF c;
        double r;
    };
    // rng belongs to the caller and advances with every puff, so the clouds drawn earlier from it
    // decide this one's shape.
    std::vector<Puff> puffs;
    // One puff per 16 pixels of width, at least 4; a 150-wide cloud gets 9.
    const int n = std::max(4, int(width / 16));
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n * 2 - 1; // -1 .. 1 across the cloud
        // bulk is 1 at the centre and 0.45 at the ends, so puffs shrink towards the cloud's sides.
        const double bulk = 1 - 0.55 * t * t;
        const double r = height * 0.42 * bulk * rng.range(0.75, 1.15);
        const double x = baseCentre.x() + t * width / 2 * 0.9 + rng.range(-6, 6);
        puffs.push_back({QPointF(x, baseCentre.y() - r * 0.75), r});
        // A second, higher puff appears only where bulk exceeds 0.6 (|t| below about 0.85), and
        // then four times in five; this heaps up the middle.
        if (bulk > 0.6 && rng.uniform() < 0.8) {
            const double r2 = r * rng.range(0.55, 0.8);
            puffs.push_back({QPointF(x + rng.range(-10, 10), baseCentre.y() - r * 1.25 - r2 * 0.6), r2});
        }
    }

    // A separate layer lets the colouring steps below act on the puffs' shape alone.
    QImage layer = newCanvas(image.width(), image.height());
    {
        QPainter p(&layer);
        scalePainter(p, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Clipping just below the base cuts every puff at one line, giving the cloud its flat
        // underside.
        p.setClipRect(QRectF(0, 0, image.width() / scale, baseCentre.y() + 2));
        for (const Puff &puff : puffs)
            p.drawEllipse(puff.c, puff.r, puff.r);
        p.setClipping(false);

        // Body colour: bright on top, greyer under the belly.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QLinearGradient body(0, baseCentre.y() - height, 0, baseCentre.y());
        body.setColorAt(0, lit);
        body.setColorAt(0.55, mix(lit, shade, 0.35));
        body.setColorAt(1, shade);
        p.fillRect(designRect(layer, scale), body);

        // Each puff catches light on its upper-left side.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        for (const Puff &puff : puffs) {
            QRadialGradient hl(puff.c + QPointF(-puff.r * 0.35, -puff.r * 0.45), puff.r * 1.05);
            QColor c = lit;
            c.setAlpha(190);
            hl.setColorAt(0, c);
            c.setAlpha(0);
            hl.setColorAt(1, c);
            p.setBrush(hl);
            p.drawEllipse(puff.c, puff.r, puff.r);
        }
    }
    blur(layer, 2 * scale);
    QPainter p(&image);
    p.setOpacity(opacity);
    p.drawImage(0, 0, layer);
}

// Long thin streaks of cloud (high haze, or sunset bands lit from below).
void paintStreaks(QImage &image, int scale, Rng &rng, int count, QRectF area, const QColor &upper,
                  const QColor &lower, int blurRadius)
{
    QImage layer = newCanvas(image.width(), image.height());
    {
        QPainter p(&layer);
        scalePainter(p, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            // Centres fall anywhere in area; each ellipse is 80–260 by 3–11 design pixels.
            const double cx = rng.range(area.left(), area.right());
            const double cy = rng.range(area.top(), area.bottom());
            const double ww = rng.range(80, 260);
            const double hh = rng.range(3, 11);
            // The gradient runs across the streak's height, upper colour on top and lower beneath;
            // lower colours brighter than the upper ones make a band look lit from below.
            QLinearGradient g(0, cy - hh, 0, cy + hh);
            g.setColorAt(0, upper);
            g.setColorAt(1, lower);
            p.setBrush(g);
            // Each streak gets its own opacity between 0.45 and 0.9, so overlapping streaks vary
            // in strength.
            p.setOpacity(rng.range(0.45, 0.9));
            p.drawEllipse(QPointF(cx, cy), ww / 2, hh / 2);
        }
    }
    blur(layer, blurRadius * scale);
    QPainter p(&image);
    p.drawImage(0, 0, layer);
}

struct MeadowStyle
{
    std::uint64_t seed = 1;
    double horizon = 0;
    QColor far;
    QColor near;
    int blades = 5000;
    int flowers = 0;
    double roll = 8; // height of the gentle swells at the far edge
};

void paintMeadow(QImage &image, int scale, const MeadowStyle &s)
{
    const int w = image.width() / scale;
    const int h = image.height() / scale;
    const Noise1D swell(s.seed, 3, 160);
    QPainterPath ground;
    ground.moveTo(-2, h + 2);
    // The far edge follows the swell noise scaled by roll, sampled every 2 design pixels. The
    // outline reaches 2 pixels outside the picture at the sides and bottom.
    for (int x = -2; x <= w + 2; x += 2)
        ground.lineTo(x, s.horizon + swell.value(x) * s.roll);
    ground.lineTo(w + 2, h + 2);
    ground.closeSubpath();

    QPainter p(&image);
    scalePainter(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, s.horizon - s.roll, 0, h);
    g.setColorAt(0, s.far);
    g.setColorAt(1, s.near);
    p.fillPath(ground, g);
    // The clip keeps patches, blades and flowers on the ground.
    p.setClipPath(ground);

    // One Rng serves patches, blades, drifts and flowers in that order. Changing the patch or
    // blade count therefore reshuffles every flower after it.
    Rng rng(s.seed + 5);
    // Broad patches of lighter and darker grass, like cloud shadows and sun.
    {
        QImage patches = newCanvas(image.width(), image.height());
        QPainter pp(&patches);
        scalePainter(pp, scale);
        pp.setRenderHint(QPainter::Antialiasing);
        pp.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            const double t = rng.uniform();
            const double y = s.horizon + (h - s.horizon) * t;
            const bool light = rng.uniform() < 0.5;
            // About half the patches are warm and light, half dark, both faint (alpha 34 or 40).
            pp.setBrush(light ? QColor(255, 245, 170, 34) : QColor(10, 40, 10, 40));
            // Patches lower in the picture (larger t) are drawn larger, up to 1.4 times their base
            // size.
            pp.drawEllipse(QPointF(rng.range(-50, w + 50), y), rng.range(40, 160) * (0.4 + t),
                           rng.range(4, 18) * (0.4 + t));
        }
        pp.end();
        blur(patches, 6 * scale);
        // The patches are in image pixels already.
        p.save();
        // patches was drawn through its own scaled painter and is already image-sized. The main
        // painter's scale is removed so it is not enlarged a second time.
        p.resetTransform();
        p.drawImage(0, 0, patches);
        p.restore();
    }

    // Grass blades: short and faint far away, long and bold close by.
    for (int i = 0; i < s.blades; ++i) {
        // The 0.75 power pushes t towards 1, so more blades land in the near meadow. y runs 10
        // pixels past the bottom so blades rooted below the edge still show their tips.
        const double t = std::pow(rng.uniform(), 0.75);
        const double y = s.horizon + (h - s.horizon + 10) * t;
        const double x = rng.range(-5, w + 5);
        // A far blade (t 0) is 1.5 pixels long; a near one (t 1) is 1.5 + 16 × 0.6..1.3, about 11
        // to 22.
        const double len = 1.5 + t * t * 16 * rng.range(0.6, 1.3);
        const double lean = rng.range(-0.5, 0.5) * len;
        QColor c = mix(s.far, s.near, t);
        c = c.lighter(int(rng.range(80, 140)));
        c.setAlphaF(float(0.35 + 0.5 * t));
        p.setPen(QPen(c, 0.5 + t * 1.3, Qt::SolidLine, Qt::RoundCap));
        QPainterPath blade;
        blade.moveTo(x, y);
        blade.quadTo(x + lean * 0.2, y - len * 0.6, x + lean, y - len);
        p.drawPath(blade);
    }

    const QColor petals[] = {QColor(255, 255, 250), QColor(255, 226, 90), QColor(250, 180, 205),
                             QColor(190, 160, 240)};
    p.setPen(Qt::NoPen);
    // Flowers grow in drifts, each drift mostly of one kind.
    struct Drift
    {
        double x, t;
        int kind;
    };
    std::vector<Drift> drifts;
    // Fourteen drift centres, each with a position, a depth biased to the near side and one of the
    // four petal colours.
    for (int i = 0; i < 14; ++i)
        drifts.push_back({rng.range(0, w), std::pow(rng.uniform(), 0.7), int(rng.next() % 4)});
    for (int i = 0; i < s.flowers; ++i) {
        const Drift &d = drifts[rng.next() % drifts.size()];
        // A product of two uniforms is usually small, so most flowers stay close to their drift's
        // centre and a few stray far.
        const double spread = rng.uniform() * rng.uniform();
        const double t = std::clamp(d.t + (rng.uniform() - 0.5) * spread * 0.5, 0.02, 1.0);
        const double y = s.horizon + (h - s.horizon) * t;
        const double x = d.x + (rng.uniform() - 0.5) * spread * 260 * (0.3 + t);
        // Four flowers in five take the drift's colour; the rest take a random one.
        QColor c = petals[rng.uniform() < 0.8 ? d.kind : int(rng.next() % 4)];
        c.setAlphaF(float(0.55 + 0.45 * t));
        p.setBrush(c);
        const double r = 0.6 + t * 2.4;
        p.drawEllipse(QPointF(x, y), r * 1.2, r);
    }
}

// A dark conifer, as seen at the edge of a meadow.
void paintConifer(QPainter &p, double x, double baseY, double height, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(130));
    // The trunk is 6 % of the height wide and 12 % tall. The four tiers are each 0.42 of the
    // height, each starting 0.2 lower than the one above, and widen from 0.12 to 0.255 of the
    // height per side. The lowest tier ends 0.02 of the height below baseY.
    p.drawRect(QRectF(x - height * 0.03, baseY - height * 0.12, height * 0.06, height * 0.12));
    p.setBrush(colour);
    for (int tier = 0; tier < 4; ++tier) {
        const double top = baseY - height + tier * height * 0.2;
        const double bottom = top + height * 0.42;
        const double half = height * (0.12 + tier * 0.045);
        QPolygonF tri;
        tri << QPointF(x, top) << QPointF(x + half, bottom) << QPointF(x - half, bottom);
        p.drawPolygon(tri);
    }
}

void vignette(QImage &image, int strength)
{
    QPainter p(&image);
    // Works in image pixels without scaling because the gradient is proportional to the image. It
    // is clear within 55 % of a radius of 0.75 width and darkens to alpha `strength` at that
    // radius and beyond.
    QRadialGradient g(QPointF(image.width() / 2.0, image.height() / 2.0), image.width() * 0.75);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(image.rect(), g);
}

// Our own rendering of 2 Corinthians 6:2 for the launcher's picture.
Lettering salvationVerse()
{
    return {{QStringLiteral("いまが、恵みにあずかる時。"), QStringLiteral("今日こそ、救われる日。")}, kMincho, 28, 10};
}

// Our own rendering of Psalm 121:1-2 for the quiz's two pictures.
Lettering hillsVerse(int pixelSize)
{
    return {{QStringLiteral("山々を仰いで、わたしは問う。"), QStringLiteral("助けはどこから来るのか。"),
             QStringLiteral("助けは主から来る、天と地を造られた方から。")},
            kMincho, pixelSize, 8};
}

Lettering reference(const QString &text, int pixelSize)
{
    return {{text}, kGothic, pixelSize, 0};
}

} // namespace

QImage paintAboutPicture(int scale)
{
    // Design size; the canvas is `scale` times as large, and every position below is in design
    // pixels.
    const int w = 629, h = 472;
    QImage img = newCanvas(w * scale, h * scale, Qt::black);
    // The sky gradient ends at 0.55 of the height; below that its last colour continues behind the
    // mountains.
    fillSky(img, scale,
            {{0, QColor(52, 98, 168)}, {0.45, QColor(122, 168, 214)}, {0.8, QColor(222, 226, 222)},
             {1, QColor(246, 230, 204)}},
            h * 0.55);
    glow(img, scale, QPointF(w * 0.78, h * 0.36), 260, QColor(255, 236, 196, 150));
    // rng feeds only the streaks here; the range, mists, ridges and meadow carry their own seeds.
    Rng rng(21);
    paintStreaks(img, scale, rng, 9, QRectF(0, h * 0.22, w, h * 0.14), QColor(255, 255, 255, 150),
                 QColor(230, 220, 225, 90), 4);

    // The ridge: a high snowy range, then nearer wooded ridges fading into mist.
    paintRange(img, scale, {.seed = 3, .peaks = 9, .summitTop = h * 0.26, .summitBottom = h * 0.40, .baseY = h * 0.52,
                     .slopeMin = 0.45, .slopeMax = 1.0, .lit = QColor(200, 206, 222), .shadow = QColor(92, 106, 142),
                     .haze = QColor(214, 222, 234), .hazeAmount = 0.05, .footHaze = 0.65, .texture = 0.4,
                     .snowLine = h * 0.33});
    // Each mist band lies between two layers, so it veils the foot of the layer behind and the
    // next, nearer ridge rises out of it.
    paintMist(img, scale, h * 0.50, 34, QColor(246, 244, 240, 200), 30, 4);
    paintRidge(img, scale, {.seed = 8, .baseY = h * 0.54, .amplitude = 42, .wavelength = 180, .octaves = 5,
                     .sharpness = 0.45, .top = QColor(84, 110, 128), .bottom = QColor(150, 170, 182), .depth = 70,
                     .shading = 0.12});
    paintMist(img, scale, h * 0.60, 30, QColor(250, 248, 244, 200), 60, 9);
    paintRidge(img, scale, {.seed = 13, .baseY = h * 0.64, .amplitude = 22, .wavelength = 150, .octaves = 5,
                     .sharpness = 0.25, .top = QColor(68, 96, 88), .bottom = QColor(150, 168, 160), .depth = 45,
                     .shading = 0.1});
    paintMist(img, scale, h * 0.68, 26, QColor(252, 250, 246, 210), 60, 14);
    paintMeadow(img, scale, {.seed = 17, .horizon = h * 0.70, .far = QColor(150, 172, 112), .near = QColor(58, 96, 34),
                      .blades = 7000, .flowers = 0, .roll = 6});
    paintMist(img, scale, h * 0.74, 22, QColor(255, 255, 255, 130), 40, 19);
    vignette(img, 70);

    // Lettering comes last so no layer covers it; its positions are in design pixels, with the
    // scale passed along.
    drawLettering(img, salvationVerse(), w / 2.0, 28, scale);
    drawLettering(img, reference(QStringLiteral("コリント人への手紙 第二 6章2節"), 17), w / 2.0 + 120, 116, scale);
    return img;
}

QImage paintMeadowPicture(int scale)
{
    const int w = 629, h = 472;
    QImage img = newCanvas(w * scale, h * scale, Qt::black);
    fillSky(img, scale, {{0, QColor(34, 92, 178)}, {0.5, QColor(98, 158, 222)}, {1, QColor(214, 232, 244)}}, h * 0.5);
    Rng rng(31);
    // Both clouds draw from rng in turn, so the second cloud's shape depends on the first.
    paintCumulus(img, scale, QPointF(w * 0.12, h * 0.40), 150, 56, rng, QColor(255, 255, 255), QColor(186, 198, 218),
                 0.9);
    paintCumulus(img, scale, QPointF(w * 0.90, h * 0.37), 120, 44, rng, QColor(255, 255, 255), QColor(190, 202, 222),
                 0.85);

    paintRange(img, scale, {.seed = 41, .peaks = 8, .summitTop = h * 0.31, .summitBottom = h * 0.42, .baseY = h * 0.54,
                     .slopeMin = 0.55, .slopeMax = 1.2, .lit = QColor(214, 216, 228), .shadow = QColor(70, 88, 128),
                     .haze = QColor(184, 206, 230), .hazeAmount = 0.08, .footHaze = 0.65, .texture = 0.4,
                     .snowLine = h * 0.37});
    paintMist(img, scale, h * 0.47, 24, QColor(230, 238, 246, 150), 18, 42);
    paintRidge(img, scale, {.seed = 47, .baseY = h * 0.53, .amplitude = 46, .wavelength = 170, .octaves = 5,
                     .sharpness = 0.4, .top = QColor(40, 82, 74), .bottom = QColor(96, 132, 120), .depth = 80,
                     .shading = 0.12});
    paintMist(img, scale, h * 0.58, 18, QColor(226, 238, 236, 110), 12, 48);

    paintMeadow(img, scale, {.seed = 53, .horizon = h * 0.62, .far = QColor(128, 172, 70), .near = QColor(52, 118, 30),
                      .blades = 8000, .flowers = 260, .roll = 5});
    {
        // A line of firs where the meadow meets the wooded slope.
        QPainter p(&img);
        scalePainter(p, scale);
        p.setRenderHint(QPainter::Antialiasing);
        // The firs use their own Rng so they shift no other layer's numbers. The 26 firs about 9.5
        // pixels apart run from 0.56 of the width nearly to the right edge: 352 to about 590 at
        // width 629.
        Rng trees(59);
        for (int i = 0; i < 26; ++i) {
            const double x = w * 0.56 + i * 9.5 + trees.range(-4, 4);
            const double height = trees.range(22, 40);
            // Bases near 0.625 of the height sit just below the meadow's horizon at 0.62.
            paintConifer(p, x, h * 0.625 + trees.range(-2, 3), height, QColor(30, 66, 44));
        }
        // Seven smaller firs at the left edge continue the same trees sequence.
        for (int i = 0; i < 7; ++i) {
            const double x = w * 0.04 + i * 11 + trees.range(-4, 4);
            paintConifer(p, x, h * 0.63 + trees.range(-1, 3), trees.range(18, 32), QColor(34, 70, 46));
        }
    }
    vignette(img, 60);

    drawLettering(img, hillsVerse(24), w / 2.0, 14, scale);
    drawLettering(img, reference(QStringLiteral("詩篇 121篇1・2節"), 16), w / 2.0 + 170, 122, scale);
    return img;
}

QImage paintSunsetPicture(int scale)
{
    const int w = 599, h = 480;
    QImage img = newCanvas(w * scale, h * scale, Qt::black);
    // horizon is where the sky gradient ends; below it the last, pale stop continues.
    const double horizon = h * 0.60;
    fillSky(img, scale,
            {{0, QColor(28, 30, 78)}, {0.32, QColor(92, 58, 122)}, {0.58, QColor(218, 98, 96)},
             {0.8, QColor(250, 162, 76)}, {1, QColor(255, 226, 150)}},
            horizon);
    const QPointF sun(w * 0.62, h * 0.43);
    // A wide orange glow, then a smaller bright one on top, then the disc itself build the sun
    // from the outside in.
    glow(img, scale, sun, 340, QColor(255, 160, 80, 190));
    glow(img, scale, sun, 110, QColor(255, 214, 140, 230));
    {
        QPainter p(&img);
        scalePainter(p, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QRadialGradient disc(sun, 24);
        disc.setColorAt(0, QColor(255, 252, 226));
        disc.setColorAt(0.8, QColor(255, 232, 160));
        disc.setColorAt(1, QColor(255, 210, 130));
        p.setBrush(disc);
        p.drawEllipse(sun, 24, 24);
    }
    // The two streak calls share rng, so the lower band's streaks depend on how many the upper
    // band drew.
    Rng rng(61);
    // Bands of cloud lit from below by the low sun.
    paintStreaks(img, scale, rng, 16, QRectF(0, h * 0.14, w, h * 0.26), QColor(120, 70, 120, 200),
                 QColor(255, 150, 110, 230), 3);
    paintStreaks(img, scale, rng, 10, QRectF(0, h * 0.38, w, h * 0.10), QColor(200, 110, 110, 170),
                 QColor(255, 200, 130, 220), 3);

    // No snowLine is given, so the default −1 leaves this range without snow.
    paintRange(img, scale, {.seed = 67, .peaks = 8, .summitTop = h * 0.45, .summitBottom = h * 0.56, .baseY = h * 0.64,
                     .slopeMin = 0.4, .slopeMax = 0.9, .lit = QColor(196, 112, 132), .shadow = QColor(118, 70, 112),
                     .haze = QColor(246, 156, 122), .hazeAmount = 0.2, .footHaze = 0.6, .texture = 0.3});
    paintMist(img, scale, h * 0.62, 24, QColor(255, 170, 130, 160), 20, 68);
    // shading 0 makes each column's light zero, so these ridges take only their top-to-bottom
    // gradient and read as silhouettes.
    paintRidge(img, scale, {.seed = 71, .baseY = h * 0.68, .amplitude = 48, .wavelength = 180, .octaves = 5,
                     .sharpness = 0.5, .top = QColor(98, 56, 100), .bottom = QColor(160, 92, 110), .depth = 90,
                     .shading = 0.0});
    paintMist(img, scale, h * 0.74, 22, QColor(240, 140, 120, 130), 18, 72);
    paintRidge(img, scale, {.seed = 79, .baseY = h * 0.80, .amplitude = 36, .wavelength = 150, .octaves = 5,
                     .sharpness = 0.35, .top = QColor(56, 32, 70), .bottom = QColor(96, 56, 84), .depth = 80,
                     .shading = 0.0});
    paintRidge(img, scale, {.seed = 83, .baseY = h * 0.93, .amplitude = 26, .wavelength = 140, .octaves = 5,
                     .sharpness = 0.2, .top = QColor(26, 16, 36), .bottom = QColor(34, 20, 44), .depth = 60,
                     .shading = 0.0});
    vignette(img, 80);

    drawLettering(img, hillsVerse(24), w / 2.0, 26, scale);
    drawLettering(img, reference(QStringLiteral("詩篇 121篇1・2節"), 16), w / 2.0 + 160, 136, scale);
    return img;
}

QImage paintSkyPicture(int scale)
{
    const int w = 640, h = 480;
    QImage img = newCanvas(w * scale, h * scale, Qt::black);
    // The gradient spans the full height because the sky fills the whole picture.
    fillSky(img, scale, {{0, QColor(18, 76, 170)}, {0.55, QColor(70, 142, 222)}, {1, QColor(168, 212, 246)}}, h);
    Rng rng(91);
    paintStreaks(img, scale, rng, 8, QRectF(0, h * 0.06, w, h * 0.16), QColor(255, 255, 255, 120),
                 QColor(230, 240, 255, 80), 5);
    struct Cloud
    {
        double x, y, width, height;
    };
    // x and y are fractions of the picture and place each cloud's base centre; width and height
    // are in design pixels. Clouds drawn later lie over earlier ones and draw later numbers from
    // rng.
    const Cloud clouds[] = {{0.20, 0.36, 210, 92}, {0.72, 0.30, 240, 104}, {0.50, 0.62, 170, 70},
                            {0.90, 0.70, 150, 62}, {0.08, 0.78, 190, 74},  {0.38, 0.90, 260, 88},
                            {0.80, 0.96, 220, 80}};
    for (const Cloud &c : clouds)
        paintCumulus(img, scale, QPointF(w * c.x, h * c.y), c.width, c.height, rng, QColor(255, 255, 255),
                     QColor(176, 192, 216), 0.96);
    // Centred 20 pixels above the top edge, this glow brightens only the upper-left corner.
    glow(img, scale, QPointF(w * 0.05, -20), 260, QColor(255, 255, 240, 90));
    return img;
}

} // namespace makeassets
