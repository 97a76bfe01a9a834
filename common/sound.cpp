#include "sound.h"

#include "appfolder.h"
#include "mci.h"
#include "ui.h"

#include <atomic>

namespace common {

PlayResult PlaySoundFile(const QString &file)
{
    stopSound();
    if (!FE(file))
        return {PlayResult::Missing, {}};
    QString text;
    const QString open = QStringLiteral("open ") + GetShortPath(file)
        + QStringLiteral(" alias ") + QLatin1String(kSoundAlias) + QLatin1Char(' ');
    if (const qint32 code = SendMciCommand(open, text); code == MciNoDevice) {
        static std::atomic_bool told = false;
        return {PlayResult::NoOutput, told.exchange(true) ? QString() : text};
    } else if (code != 0) {
        return {PlayResult::OpenFailed, text};
    }
    SendMciCommand(QStringLiteral("play ") + QLatin1String(kSoundAlias) + QStringLiteral(" notify"), text);
    return {PlayResult::Played, {}};
}

bool playSoundOrReport(QWidget *parent, const QString &title, const QString &file)
{
    const PlayResult result = PlaySoundFile(file);
    if (!result.errorText.isEmpty())
        messageBox(parent, title, result.errorText, MessageIcon::Stop);
    return result.outcome != PlayResult::OpenFailed;
}

void stopSound()
{
    QString ignored;
    SendMciCommand(QStringLiteral("close ") + QLatin1String(kSoundAlias), ignored);
}

} // namespace common
