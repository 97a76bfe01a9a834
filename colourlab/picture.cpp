#include "picture.h"

#include "colours.h"

#include "common/bytenames.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace veskalind {

namespace {

QString cannotLoad(const QString &path)
{
    return QStringLiteral("「%1」は画像として読み込めません。\nビットマップ、JPEG、GIF の画像ファイルを選んでください。")
        .arg(QFileInfo(path).fileName());
}

} // namespace

LoadedPicture loadPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, cannotLoad(path)};
    return loadPicture(file, path);
}

LoadedPicture loadPictureFile(const QByteArray &path)
{
    const QString shown = common::shownName(path);
    QFile file;
    if (!common::openOrdinaryFile(file, path))
        return {{}, cannotLoad(shown)};
    return loadPicture(file, shown);
}

LoadedPicture loadPicture(QIODevice &device, const QString &path)
{
    QImageReader reader(&device);
    // The name says nothing: a JPEG called .gif loads, a text called .jpg does not.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "jpeg" && format != "jpg" && format != "gif")
        return {{}, cannotLoad(path)};

    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull())
        return {{}, cannotLoad(path)};

    // Transparent pixels show the picture box's background, and that is the
    // colour read there.
    QImage image(decoded.size(), QImage::Format_RGB32);
    if (image.isNull())
        return {{}, cannotLoad(path)};
    image.setDevicePixelRatio(1.0);
    image.fill(kPictureBackColour);
    decoded.setDevicePixelRatio(1.0);
    QPainter painter(&image);
    painter.drawImage(0, 0, decoded);
    painter.end();
    return {image, {}};
}

std::optional<QPoint> imagePixelAt(QPointF pos, QSize shownSize, QSize imageSize)
{
    if (shownSize.isEmpty() || imageSize.isEmpty())
        return std::nullopt;
    // Written so that a position that is not a number (NaN) fails as well:
    // it must never reach the conversion to int.
    const bool inside = pos.x() >= 0 && pos.y() >= 0 && pos.x() < shownSize.width() && pos.y() < shownSize.height();
    if (!inside)
        return std::nullopt;
    const int x = static_cast<int>(std::floor(pos.x() * imageSize.width() / shownSize.width()));
    const int y = static_cast<int>(std::floor(pos.y() * imageSize.height() / shownSize.height()));
    return QPoint(qBound(0, x, imageSize.width() - 1), qBound(0, y, imageSize.height() - 1));
}

std::int32_t colourNumberAt(const QImage &image, QPointF pos, QSize shownSize)
{
    const auto pixel = imagePixelAt(pos, shownSize, image.size());
    if (!pixel)
        return kNoColour;
    return colourNumber(QColor::fromRgb(image.pixel(*pixel)));
}

} // namespace veskalind
