#include "sound.h"

#include "appfolder.h"
#include "mci.h"

namespace common {

PlayResult PlaySoundFile(const QString &file)
{
    stopSound();
    if (!FE(file))
        return {PlayResult::Missing, {}};
    QString text;
    const QString open = QStringLiteral("open ") + GetShortPath(file)
        + QStringLiteral(" alias ") + QLatin1String(kSoundAlias) + QLatin1Char(' ');
    if (SendMciCommand(open, text) != 0)
        return {PlayResult::OpenFailed, text};
    SendMciCommand(QStringLiteral("play ") + QLatin1String(kSoundAlias) + QStringLiteral(" notify"), text);
    return {PlayResult::Played, {}};
}

void stopSound()
{
    QString ignored;
    SendMciCommand(QStringLiteral("close ") + QLatin1String(kSoundAlias), ignored);
}

} // namespace common
