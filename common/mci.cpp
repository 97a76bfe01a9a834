#include "mci.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <SDL.h>
#include <SDL_mixer.h>

namespace common {

namespace {

// General MIDI instruments for the MIDI decoder, from the system's packages.
constexpr const char *kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

QString sdlReason()
{
    const QString reason = QString::fromUtf8(SDL_GetError());
    return reason.isEmpty() ? QString() : QStringLiteral(" (SDL: %1)").arg(reason);
}

// The process's open devices by alias, and the audio output they share.
class Devices final
{
public:
    static Devices &instance()
    {
        static Devices devices;
        return devices;
    }

    qint32 open(const QString &path, const QString &alias, QString &text)
    {
        if (m_open.contains(alias)) {
            text = QStringLiteral("エイリアス「%1」は既に使われています。").arg(alias);
            return MciAliasInUse;
        }
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile()) {
            text = QStringLiteral("サウンド ファイルが見つかりません: %1").arg(path);
            return MciFileNotFound;
        }
        if (!info.isReadable()) {
            text = QStringLiteral("サウンド ファイルを読み取れません: %1").arg(path);
            return MciFileNotFound;
        }
        if (const qint32 code = openOutput(text))
            return code;
        SDL_ClearError();
        Mix_Music *music = Mix_LoadMUS(QFile::encodeName(path).constData());
        if (!music) {
            text = QStringLiteral("このサウンド ファイルは再生できません: %1%2").arg(path, sdlReason());
            return MciCannotDecode;
        }
        m_open.insert(alias, music);
        return MciOk;
    }

    qint32 play(const QString &alias, QString &text)
    {
        Mix_Music *music = m_open.value(alias);
        if (!music) {
            text = QStringLiteral("デバイス「%1」は開かれていません。").arg(alias);
            return MciAliasNotOpen;
        }
        SDL_ClearError();
        if (Mix_PlayMusic(music, 0) != 0) {
            text = QStringLiteral("サウンドを再生できません。%1").arg(sdlReason());
            return MciPlayFailed;
        }
        m_playing = music;
        return MciOk;
    }

    qint32 close(const QString &alias, QString &text)
    {
        Mix_Music *music = m_open.take(alias);
        if (!music) {
            text = QStringLiteral("デバイス「%1」は開かれていません。").arg(alias);
            return MciAliasNotOpen;
        }
        release(music);
        return MciOk;
    }

    bool isPlaying(const QString &alias) const
    {
        Mix_Music *music = m_open.value(alias);
        return music && music == m_playing && Mix_PlayingMusic();
    }

    void shutDown()
    {
        for (Mix_Music *music : std::as_const(m_open))
            release(music);
        m_open.clear();
        if (m_outputOpen) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            m_outputOpen = false;
        }
    }

private:
    Devices() { qAddPostRoutine([] { Devices::instance().shutDown(); }); }

    void release(Mix_Music *music)
    {
        if (music == m_playing) {
            Mix_HaltMusic();
            m_playing = nullptr;
        }
        Mix_FreeMusic(music);
    }

    qint32 openOutput(QString &text)
    {
        if (m_outputOpen)
            return MciOk;
        SDL_ClearError();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            text = QStringLiteral("オーディオ デバイスを使用できません。%1").arg(sdlReason());
            return MciNoDevice;
        }
        if (qEnvironmentVariableIsEmpty("SDL_SOUNDFONTS")) {
            for (const char *font : kSoundFonts) {
                if (QFileInfo::exists(QString::fromLatin1(font))) {
                    Mix_SetSoundFonts(font);
                    break;
                }
            }
        }
        Mix_Init(MIX_INIT_MID);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            text = QStringLiteral("オーディオ デバイスを開けません。%1").arg(sdlReason());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return MciNoDevice;
        }
        m_outputOpen = true;
        return MciOk;
    }

    QHash<QString, Mix_Music *> m_open;
    Mix_Music *m_playing = nullptr;
    bool m_outputOpen = false;
};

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
    path = match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2);
    alias = match.captured(3).toLower();
    return !path.isEmpty();
}

} // namespace

qint32 SendMciCommand(const QString &command, QString &text)
{
    text.clear();
    const QString trimmed = command.trimmed();
    const qsizetype blank = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString verb = (blank < 0 ? trimmed : trimmed.left(blank)).toLower();
    const QString arguments = blank < 0 ? QString() : trimmed.mid(blank + 1).trimmed();
    const QStringList words = arguments.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    Devices &devices = Devices::instance();

    if (verb == QLatin1String("open")) {
        QString path;
        QString alias;
        if (!parseOpen(arguments, path, alias)) {
            text = QStringLiteral("open コマンドの書き方が正しくありません: %1").arg(command);
            return MciBadSyntax;
        }
        return devices.open(path, alias, text);
    }
    if (verb == QLatin1String("play")) {
        const bool ok = words.size() == 1
            || (words.size() == 2 && words.at(1).compare(QLatin1String("notify"), Qt::CaseInsensitive) == 0);
        if (!ok) {
            text = QStringLiteral("play コマンドの書き方が正しくありません: %1").arg(command);
            return MciBadSyntax;
        }
        return devices.play(words.at(0).toLower(), text);
    }
    if (verb == QLatin1String("close")) {
        if (words.size() != 1) {
            text = QStringLiteral("close コマンドの書き方が正しくありません: %1").arg(command);
            return MciBadSyntax;
        }
        return devices.close(words.at(0).toLower(), text);
    }
    text = QStringLiteral("不明なコマンドです: %1").arg(verb.isEmpty() ? command : verb);
    return MciUnknownCommand;
}

QString GetShortPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('"')) || !QFileInfo::exists(path))
        return QString();
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (path.contains(blank))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

bool mciIsPlaying(const QString &alias)
{
    return Devices::instance().isPlaying(alias.toLower());
}

} // namespace common
