/*
 * Supplies the deterministic drawing helpers the painters share. Rng turns a seed into a
 * splitmix64 stream, and Noise1D fills a fixed table from one Rng and interpolates across it, so
 * the same seed always yields the same curve. blur runs boxPass three times each way over a
 * premultiplied image, and drawLettering uses it to soften a shadow drawn on a separate canvas
 * before the white text goes on top. saveOrDie creates the target folder and ends the process on a
 * failed write, and saveIndexedPng maps every pixel to a palette index before handing the result
 * to it.
 */
#include "canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace makeassets {

std::uint64_t Rng::next()
{
    // splitmix64: tiny, well mixed and fully defined by this code.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // The top 53 bits fill a double's mantissa exactly, so dividing by 2^53 gives evenly spaced
    // values from 0 up to (2^53 − 1) / 2^53, never 1.
    return double(next() >> 11) / double(1ull << 53);
}

Noise1D::Noise1D(std::uint64_t seed, int octaves, double baseWavelength)
    : m_octaves(octaves), m_baseWavelength(baseWavelength)
{
    // The table of 1024 values in [-1, 1) is drawn once from the seed; value() only reads it,
    // wrapping around its ends.
    Rng rng(seed);
    m_table.resize(1024);
    for (double &v : m_table)
        v = rng.range(-1.0, 1.0);
}

double Noise1D::value(double x) const
{
    double sum = 0;
    double amplitude = 1;
    double norm = 0;
    double wavelength = m_baseWavelength;
    for (int o = 0; o < m_octaves; ++o) {
        // Each octave is shifted by 97 cells, so the octaves read different stretches of the same
        // table instead of repeating one another.
        const double p = x / wavelength + o * 97.0;
        const double fl = std::floor(p);
        const double f = p - fl;
        const auto i = static_cast<long>(fl);
        const std::size_t n = m_table.size();
        // The double modulo keeps negative positions in range: i = -3 with n = 1024 gives ((-3 %
        // 1024) + 1024) % 1024 = 1021.
        const double a = m_table[static_cast<std::size_t>(((i % long(n)) + long(n)) % long(n))];
        const double b = m_table[static_cast<std::size_t>((((i + 1) % long(n)) + long(n)) % long(n))];
        // Cosine easing: f = 0, 0.5 and 1 give t = 0, 0.5 and 1, with zero slope at both ends, so
        // adjoining cells join smoothly.
        const double t = (1 - std::cos(f * std::numbers::pi)) / 2;
        sum += amplitude * (a + (b - a) * t);
        norm += amplitude;
        // Each octave has half the wavelength and half the weight of the one before; dividing by
        // norm (1.75 for three octaves) keeps the result a weighted average within the table's
        // range.
        amplitude *= 0.5;
        wavelength *= 0.5;
    }
    return sum / norm;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Out-of-range t returns a or b; all four channels, alpha included, blend linearly, so t =
    // 0.25 from red 1.0 to 0.0 gives 0.75.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

namespace {

void boxPass(QImage &image, int radius, bool horizontal)
{
    const int w = image.width();
    const int h = image.height();
    const int outer = horizontal ? h : w;
    const int inner = horizontal ? w : h;
    std::vector<int> sums(4);
    // The row or column is copied first, so every average reads the original pixels rather than
    // ones this pass has already overwritten.
    std::vector<QRgb> line(static_cast<std::size_t>(inner));
    for (int o = 0; o < outer; ++o) {
        auto at = [&](int i) -> QRgb & {
            const int x = horizontal ? i : o;
            const int y = horizontal ? o : i;
            return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
        };
        for (int i = 0; i < inner; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        for (int i = 0; i < inner; ++i) {
            int a = 0, r = 0, g = 0, b = 0, n = 0;
            // Positions past either end repeat the edge pixel, so every average covers 2·radius +
            // 1 samples: at i = 0 with radius 1 it sums pixel 0 twice and pixel 1 once and divides
            // by 3, rounding down.
            for (int k = i - radius; k <= i + radius; ++k) {
                const QRgb p = line[static_cast<std::size_t>(std::clamp(k, 0, inner - 1))];
                a += qAlpha(p);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++n;
            }
            at(i) = qRgba(r / n, g / n, b / n, a / n);
        }
    }
}

} // namespace

void blur(QImage &image, int radius)
{
    if (radius <= 0)
        return;
    // The conversion provides the 32-bit premultiplied pixels boxPass reads through scanLine;
    // three horizontal-then-vertical box passes approximate a Gaussian blur.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, radius, true);
        boxPass(image, radius, false);
    }
}

QImage newCanvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void drawLettering(QImage &target, const Lettering &lettering, double centreX, double top, int scale)
{
    // Inputs are in design pixels; at scale 2 a 24-pixel font is set at 48 pixels and every offset
    // below doubles too.
    centreX *= scale;
    top *= scale;
    QFont font(lettering.family);
    font.setPixelSize(lettering.pixelSize * scale);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetricsF metrics(font);

    QPainterPath path;
    // The first baseline sits one ascent below top; each further line moves down by the line
    // height plus the scaled lineGap and is centred on centreX by its own advance width.
    double y = top + metrics.ascent();
    for (const QString &line : lettering.lines) {
        const double width = metrics.horizontalAdvance(line);
        path.addText(QPointF(centreX - width / 2, y), font, line);
        y += metrics.height() + lettering.lineGap * scale;
    }

    // The shadow canvas matches the target's size so it can be laid at (0, 0); the path is nudged
    // down and right, stroked and filled in translucent black, then blurred.
    QImage shadow = newCanvas(target.width(), target.height());
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(1.5 * scale, 2.0 * scale);
        p.setPen(QPen(QColor(0, 0, 0, 150), 2.5 * scale));
        p.setBrush(QColor(0, 0, 0, 170));
        p.drawPath(path);
    }
    blur(shadow, 2 * scale);

    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, shadow);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void saveOrDie(const QImage &image, const QString &path, const char *format, int quality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    // Only the exact format string "jpg" gets optimised writing and has its alpha dropped by
    // converting to RGB32.
    if (qstrcmp(format, "jpg") == 0)
        writer.setOptimizedWrite(true);
    const QImage out = qstrcmp(format, "jpg") == 0 ? image.convertToFormat(QImage::Format_RGB32) : image;
    // On failure the path and the writer's message go to stderr and the process exits with status
    // 1, so no caller carries on without the file.
    if (!writer.write(out)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        std::exit(1);
    }
}

void saveIndexedPng(const QImage &image, const QList<QRgb> &palette, const QString &path)
{
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Straight, not premultiplied, ARGB32, so pixel values compare directly with the palette
    // entries.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            int best = 0;
            long bestDistance = -1;
            for (int i = 0; i < palette.size(); ++i) {
                const QRgb c = palette[i];
                const long dr = qRed(c) - qRed(in[x]);
                const long dg = qGreen(c) - qGreen(in[x]);
                const long db = qBlue(c) - qBlue(in[x]);
                const long da = qAlpha(c) - qAlpha(in[x]);
                // Weighted as the eye weighs the channels.
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db + 6 * da * da;
                // The strict < keeps the earliest entry when two palette colours are equally
                // close.
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            out[x] = uchar(best);
        }
    }
    saveOrDie(indexed, path, "png");
}

} // namespace makeassets
