#include "appfolder.h"

#include "bytenames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace common {

namespace {

struct ProgramFolder
{
    QString path;
    QString problem;
};

ProgramFolder findProgramFolder()
{
    // Qt finds a folder whose name is UTF-8 (and keeps it); only a name in
    // other bytes leaves it empty-handed, and only then is more asked.
    const QString found = QCoreApplication::applicationDirPath();
    if (!found.isEmpty())
        return {appFolderFrom(found), {}};
    ProgramFolder folder;
    if (const std::optional<QByteArray> bytes = programFolderBytes(&folder.problem)) {
        const QString reached = reachablePath(*bytes, &folder.problem);
        if (!reached.isEmpty())
            folder.path = appFolderFrom(reached);
    }
    return folder;
}

} // namespace

QString appFolderFrom(const QString &executableDir)
{
    QString folder = executableDir;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString appFolder()
{
    return findProgramFolder().path;
}

QString appFolderProblem()
{
    return findProgramFolder().problem;
}

bool isOrdinaryFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace common
