#include "sound.h"

#include "appfolder.h"
#include "bytenames.h"
#include "soundcommand.h"

#include <atomic>

namespace common {

namespace {

// An open command cannot carry a path with a double quote, and without its
// path the command's own error would name no file.
QString quoteInPathText(const QString &file)
{
    return QStringLiteral("サウンド ファイルを開けません: %1\n"
                          "フォルダーかファイルの名前に二重引用符（\"）があると、サウンドを再生できません。"
                          "名前から \" を取り除いてください。")
        .arg(shownPath(file));
}

} // namespace

PlayResult playSoundFile(const QString &file)
{
    stopSound();
    if (!isOrdinaryFile(file))
        return {PlayResult::Missing, {}};
    QString text;
    const QString pathInCommand = commandPath(file);
    if (pathInCommand.isEmpty() && file.contains(QLatin1Char('"')))
        return {PlayResult::OpenFailed, quoteInPathText(file)};
    if (pathInCommand.isEmpty())
        return {PlayResult::Missing, {}}; // gone since the existence test
    const QString open = QStringLiteral("open ") + pathInCommand
        + QStringLiteral(" alias ") + QLatin1String(kSoundAlias) + QLatin1Char(' ');
    if (const qint32 code = sendSoundCommand(open, text); code == SoundNoDevice) {
        static std::atomic_bool told = false;
        return {PlayResult::NoOutput, told.exchange(true) ? QString() : text};
    } else if (code != SoundOk) {
        return {PlayResult::OpenFailed, text};
    }
    sendSoundCommand(QStringLiteral("play ") + QLatin1String(kSoundAlias) + QStringLiteral(" notify"), text);
    return {PlayResult::Played, {}};
}

void stopSound()
{
    QString ignored;
    sendSoundCommand(QStringLiteral("close ") + QLatin1String(kSoundAlias), ignored);
}

} // namespace common
