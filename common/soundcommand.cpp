/*
 * Reads the three text commands the suite sends to its sound device (open, play and close) and
 * passes each to the device function for its verb. parseSoundCommand only splits and checks a
 * command. sendSoundCommand turns its errors into a report in text and otherwise dispatches.
 * commandPath writes a file's path in the form parseOpen accepts. Verbs and aliases are compared
 * in lower case, so "PLAY MciFile" names "mcifile".
 */
#include "soundcommand.h"

#include "sounddevices.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace common {

namespace {

// Splits "open PATH alias NAME" into its path and alias. The path is either
// quoted (and then may hold blanks) or runs to the next blank.
bool parseOpen(const QString &arguments, QString &path, QString &alias)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(?:\"([^\"]*)\"|(\\S+))\\s+alias\\s+(\\S+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(arguments);
    if (!match.hasMatch())
        return false;
    // Group 1 takes part only in the quoted form, so "" gives an empty path and fails below, while
    // "a b.wav" alias X gives a b.wav.
    path = match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2);
    alias = match.captured(3).toLower();
    return !path.isEmpty();
}

} // namespace

SoundCommand parseSoundCommand(const QString &command)
{
    SoundCommand parsed;
    const QString trimmed = command.trimmed();
    const qsizetype blank = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    parsed.verb = (blank < 0 ? trimmed : trimmed.left(blank)).toLower();
    const QString arguments = blank < 0 ? QString() : trimmed.mid(blank + 1).trimmed();
    const QStringList words = arguments.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);

    if (parsed.verb == QLatin1String("open")) {
        if (!parseOpen(arguments, parsed.path, parsed.alias))
            parsed.error = SoundBadSyntax;
    } else if (parsed.verb == QLatin1String("play")) {
        // play takes one alias, optionally followed by the word notify in any case; anything more
        // is bad syntax.
        const bool ok = words.size() == 1
            || (words.size() == 2 && words.at(1).compare(QLatin1String("notify"), Qt::CaseInsensitive) == 0);
        if (ok)
            parsed.alias = words.at(0).toLower();
        else
            parsed.error = SoundBadSyntax;
    } else if (parsed.verb == QLatin1String("close")) {
        if (words.size() == 1)
            parsed.alias = words.at(0).toLower();
        else
            parsed.error = SoundBadSyntax;
    } else {
        parsed.error = SoundUnknownCommand;
    }
    return parsed;
}

qint32 sendSoundCommand(const QString &command, QString &text)
{
    text.clear();
    const SoundCommand parsed = parseSoundCommand(command);
    if (parsed.error == SoundUnknownCommand) {
        // An empty or blank command has no verb, so the report then quotes the command as given.
        text = QStringLiteral("不明なコマンドです: %1").arg(parsed.verb.isEmpty() ? command : parsed.verb);
        return SoundUnknownCommand;
    }
    if (parsed.error != SoundOk) {
        text = QStringLiteral("%1 コマンドの書き方が正しくありません: %2").arg(parsed.verb, command);
        return parsed.error;
    }
    if (parsed.verb == QLatin1String("open"))
        return openSoundDevice(parsed.path, parsed.alias, text);
    if (parsed.verb == QLatin1String("play"))
        return playSoundDevice(parsed.alias, text);
    // Only close can reach here: every other verb came back as an unknown command.
    return closeSoundDevice(parsed.alias, text);
}

QString commandPath(const QString &path)
{
    // A double quote fits neither form that parseOpen reads. An empty result also stands for an
    // absent file.
    if (path.isEmpty() || path.contains(QLatin1Char('"')) || !QFileInfo::exists(path))
        return QString();
    static const QRegularExpression blank(QStringLiteral("\\s"));
    // A path with a blank is quoted so parseOpen keeps it whole: /tmp/a b.wav becomes "/tmp/a
    // b.wav".
    if (path.contains(blank))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

} // namespace common
