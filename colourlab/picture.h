#pragma once
// Loading the picker's pictures and finding the picture pixel under the
// pointer.

#include <QColor>
#include <QIODevice>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace veskalind {

// The picture box's background; it also shows through transparent pixels.
inline const QColor kPictureBackColour = QColor(0xFF, 0x00, 0x00);

struct LoadedPicture
{
    QImage image;  // opaque RGB32, upright, on the picture box's background
    QString error; // a Japanese message naming the file when it could not be loaded
    bool ok() const { return error.isEmpty(); }
};

// Loads a bitmap, JPEG or GIF picture, recognised by its contents whatever
// its name; photos are turned upright by their EXIF orientation. Anything
// else (damaged, empty, another format, too large to decode within Qt's
// allocation limit) gives an error message and no image.
LoadedPicture loadPicture(const QString &path);
// The same for a picture file given in the file system's bytes (a name in
// Windows-31J opens as well); the message shows its name decoded.
LoadedPicture loadPictureFile(const QByteArray &path);
// The same for a picture already opened for reading; `path` names it in the
// message.
LoadedPicture loadPicture(QIODevice &device, const QString &path);

// The pixel of an image of `imageSize` shown stretched over `shownSize`
// (device-independent pixels) that lies under `pos`; nullopt outside it and
// for a position that is not a number.
std::optional<QPoint> imagePixelAt(QPointF pos, QSize shownSize, QSize imageSize);

// The colour number of the image pixel under `pos`, or −1 outside the image.
std::int32_t colourNumberAt(const QImage &image, QPointF pos, QSize shownSize);

} // namespace veskalind
