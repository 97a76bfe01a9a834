#include "appfolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace common {

QString appFolderFrom(const QString &executableDir)
{
    QString folder = executableDir;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString appFolder()
{
    return appFolderFrom(QCoreApplication::applicationDirPath());
}

bool isOrdinaryFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace common
