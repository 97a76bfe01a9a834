#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace common {

QPixmap suitePicture(const QString &resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon suiteIcon(const QString &resource)
{
    return QIcon(suitePicture(resource));
}

} // namespace common
