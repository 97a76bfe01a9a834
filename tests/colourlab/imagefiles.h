#pragma once
// Picture files for the colour lab's tests, written in the formats the picker
// reads: bitmap and JPEG through Qt, GIF through a small encoder of our own
// (Qt reads GIF but does not write it).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace testfiles {

// Side-by-side flat blocks, one per colour, each `blockWidth` × `height`.
QImage blocks(const QList<QColor> &colours, int blockWidth, int height);

// A GIF file of an image with at most 256 colours.
QByteArray gif(const QImage &image);

// A JPEG file with an EXIF orientation tag added.
QByteArray jpegWithOrientation(const QImage &image, int orientation);

// Writes `image` as "bmp", "jpeg" (quality 100) or "gif"; false on failure.
bool writeImage(const QImage &image, const QString &path, const QByteArray &format);

bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace testfiles
