#pragma once

// Small drawing helpers shared by the picture and icon painters: a seeded
// random source that gives the same numbers on every run, smooth 1-D noise
// for ridge lines, a blur for soft shapes, white lettering with a shadow, and
// the file writers (which refuse to go on quietly when a write fails).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace makeassets {

// xorshift-style generator with our own maths, so the numbers do not depend
// on the standard library's distributions.
class Rng final
{
public:
    explicit Rng(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double low, double high) { return low + (high - low) * uniform(); }

private:
    std::uint64_t m_state;
};

// Smooth noise along one axis: sum of octaves of cosine-interpolated random
// values. value(x) lies roughly in [-1, 1].
class Noise1D final
{
public:
    Noise1D(std::uint64_t seed, int octaves, double baseWavelength);
    double value(double x) const;

private:
    std::vector<double> m_table;
    int m_octaves;
    double m_baseWavelength;
};

QColor mix(const QColor &a, const QColor &b, double t);

// Blurs an ARGB32-premultiplied image in place (three box passes, radius r).
void blur(QImage &image, int radius);

struct Lettering
{
    QStringList lines;
    QString family;
    int pixelSize = 24;
    int lineGap = 8;
};

// White text, centred on centreX, first baseline area starting at top, with a
// soft dark shadow so it reads over bright and dark parts alike; positions
// and sizes are in design pixels, drawn `scale` times as large.
void drawLettering(QImage &target, const Lettering &lettering, double centreX, double top, int scale = 1);

QImage newCanvas(int width, int height, const QColor &fill = Qt::transparent);

void saveOrDie(const QImage &image, const QString &path, const char *format, int quality = -1);
// Reduces to the given palette (nearest colour, no dithering) and writes a
// palette PNG.
void saveIndexedPng(const QImage &image, const QList<QRgb> &palette, const QString &path);

} // namespace makeassets
