/*
 * Chooses, from resources named with an "@Nx" suffix, the variant that best fits the screen's
 * device pixel ratio. It reads the chosen file with the format taken from its suffix and gives the
 * pixmap that scale as its ratio. Icons are built from the base picture plus its @2x and @4x
 * files, and are kept per resource in a hash owned by an object parented to the application.
 */
#include "pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPointer>

#include <cmath>

namespace common {

namespace {

// The finest scale pictureSource looks for.
constexpr int kFinestPicture = 4;
constexpr int kIconScales[] = {2, 4};

QString atScale(const QString &resource, int scale)
{
    if (scale == 1)
        return resource;
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = resource.lastIndexOf(QLatin1Char('/'));
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    return dot > slash ? resource.left(dot) + suffix + resource.mid(dot) : resource + suffix;
}

QImage readPicture(const QString &resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
    // The format comes from the suffix alone, never from the file's content.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // Qt reads a scale from an "@2x" name itself; the callers set their own.
    image.setDevicePixelRatio(1.0);
    return image;
}

// The icons read so far; they go with the application, before Qt's
// pixmap support does.
class IconStore final : public QObject
{
public:
    using QObject::QObject;
    QHash<QString, QIcon> icons;
};

IconStore &iconStore()
{
    // QPointer turns null when the application deletes the store, so a later call makes a new
    // store instead of using a deleted one.
    static QPointer<IconStore> store;
    if (!store)
        store = new IconStore(qGuiApp);
    return *store;
}

} // namespace

PictureSource pictureSource(const QString &resource, qreal ratio)
{
    if (ratio <= 1.0)
        return {resource, 1};
    // Example: ratio 1.5 → ceil(1.499) = 2; ratio 2.0 → ceil(1.999) = 2, so an exact ratio is not
    // pushed up a step; ratio 6 is capped at 4.
    const int wanted = std::min(kFinestPicture, int(std::ceil(ratio - 0.001)));
    // Finer pictures are tried first, upward from the wanted scale; coarser ones, down to 2, only
    // after that; the base name last.
    for (int scale = wanted; scale <= kFinestPicture; ++scale) {
        if (QFile::exists(atScale(resource, scale)))
            return {atScale(resource, scale), scale};
    }
    for (int scale = wanted - 1; scale > 1; --scale) {
        if (QFile::exists(atScale(resource, scale)))
            return {atScale(resource, scale), scale};
    }
    return {resource, 1};
}

qreal screenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap suitePicture(const QString &resource, QSize shownSize)
{
    qreal ratio = screenRatio();
    if (ratio > 1.0 && shownSize.isValid()) {
        // The picture's own size, from its header alone.
        QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QSize own = reader.size();
        if (own.isValid() && !own.isEmpty())
            ratio *= std::max(qreal(shownSize.width()) / own.width(), qreal(shownSize.height()) / own.height());
    }
    const PictureSource source = pictureSource(resource, ratio);
    QPixmap picture = QPixmap::fromImage(readPicture(source.resource));
    // The ratio equals the chosen scale, so the pixmap's logical size stays that of the base
    // picture.
    picture.setDevicePixelRatio(source.scale);
    return picture;
}

QIcon suiteIcon(const QString &resource)
{
    QHash<QString, QIcon> &icons = iconStore().icons;
    const auto known = icons.constFind(resource);
    if (known != icons.constEnd())
        return *known;
    QIcon icon(QPixmap::fromImage(readPicture(resource)));
    // Each larger file that exists is added beside the base pixmap, and QIcon picks among them by
    // size.
    for (const int scale : kIconScales) {
        const QString larger = atScale(resource, scale);
        if (QFile::exists(larger))
            icon.addPixmap(QPixmap::fromImage(readPicture(larger)));
    }
    // Later calls for the same resource return this icon without reading any file.
    icons.insert(resource, icon);
    return icon;
}

} // namespace common
