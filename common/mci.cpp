#include "mci.h"
#include "sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "miditune.h"
#include "sdlmixer.h"

namespace common {

namespace {

// General MIDI instruments for the MIDI decoder, from the system's packages.
constexpr const char *kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// What the audio output can play: WAV and AIFF headers outside these are
// refused before the audio library sees them.
constexpr int kMaxChannels = 8;
constexpr quint32 kMinSampleRate = 1000;
constexpr quint32 kMaxSampleRate = 384000;

QString sdlReason(const sdl::Api *api)
{
    const QString reason = QString::fromUtf8(api->GetError());
    return reason.isEmpty() ? QString() : QStringLiteral(" (SDL: %1)").arg(reason);
}

} // namespace

// A Standard MIDI File's chunks are where they say they are: a header chunk
// of at least six bytes, then chunks whose lengths stay inside the file.
bool isWellFormedMidi(const QByteArray &bytes)
{
    auto be32 = [&bytes](qsizetype at) {
        return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16
            | quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3]));
    };
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || be32(4) < 6)
        return false;
    const int tracks = quint8(bytes[10]) << 8 | quint8(bytes[11]);
    qsizetype at = 8 + be32(4);
    int found = 0;
    while (at + 8 <= bytes.size()) {
        const quint32 length = be32(at + 4);
        if (at + 8 + qsizetype(length) > bytes.size())
            return false;
        if (bytes.mid(at, 4) == "MTrk")
            ++found;
        at += 8 + length;
    }
    return found >= 1 && found >= tracks;
}

namespace {

// `count` bytes of the file from `at`; empty when the file ends before them.
QByteArray readAt(QIODevice &file, qint64 at, qint64 count)
{
    if (!file.seek(at))
        return {};
    QByteArray bytes = file.read(count);
    return bytes.size() == count ? bytes : QByteArray();
}

// The first 16 bytes of a WAV format chunk describe sound that the output
// can play: 1 to 8 channels, a sample rate a sound card knows, whole-byte
// samples, and a frame (block alignment) of exactly one sample per channel.
bool isPlayableWavFormat(const QByteArray &format)
{
    const quint16 channels = qFromLittleEndian<quint16>(format.constData() + 2);
    const quint32 rate = qFromLittleEndian<quint32>(format.constData() + 4);
    const quint16 blockAlign = qFromLittleEndian<quint16>(format.constData() + 12);
    const quint16 bits = qFromLittleEndian<quint16>(format.constData() + 14);
    const bool wholeBytes = bits == 8 || bits == 16 || bits == 24 || bits == 32 || bits == 64;
    return channels >= 1 && channels <= kMaxChannels && rate >= kMinSampleRate && rate <= kMaxSampleRate
        && wholeBytes && blockAlign == channels * (bits / 8);
}

// A WAV "LIST" chunk's INFO texts (title, artist, album, copyright) as the
// audio library reads them: after each four-letter name, a length that must
// lie inside the chunk, then a text that the library copies up to its NUL,
// which must lie inside the chunk as well.
bool isWellFormedInfoList(const QByteArray &list)
{
    const qsizetype size = list.size();
    if (size < 4)
        return false; // the library compares its first four bytes
    if (!list.startsWith("INFO"))
        return true;
    static const QByteArrayList names = {"INAM", "IART", "IALB", "BCPR"};
    for (qsizetype i = 4; i < size - 4;) {
        if (!names.contains(list.mid(i, 4))) {
            ++i;
            continue;
        }
        if (i + 8 > size)
            return false;
        const quint32 length = qFromLittleEndian<quint32>(list.constData() + i + 4);
        if (length > quint32(size)) {
            i += 4; // the library passes over the name only
            continue;
        }
        i += 8;
        if (list.indexOf('\0', i) < 0)
            return false;
        i += length;
    }
    return true;
}

// An AIFF sample rate: an 80-bit extended-precision number (sign and
// exponent, then a 64-bit mantissa with its integer bit).
double extendedPrecision(const char *bytes)
{
    const int exponent = (quint8(bytes[0]) & 0x7F) << 8 | quint8(bytes[1]);
    const double magnitude = std::ldexp(double(qFromBigEndian<quint64>(bytes + 2)), exponent - 16383 - 63);
    return quint8(bytes[0]) & 0x80 ? -magnitude : magnitude;
}

} // namespace

bool isWellFormedWav(QIODevice &file)
{
    // The audio library takes a WAV file's header on trust: no channels make
    // it divide by zero, and a sampler loop table or an INFO text that runs
    // past its chunk is read past its end. So the chunks are walked the way
    // the library walks them (one after the other, up to a chunk of length 0
    // or the end of the file) and every chunk it interprets is checked.
    const qint64 size = file.size();
    const QByteArray head = readAt(file, 0, 12);
    if (!head.startsWith("RIFF") && !head.startsWith("WAVE"))
        return false;
    bool format = false;
    bool data = false;
    for (qint64 at = 12; at + 8 <= size;) {
        const QByteArray chunk = readAt(file, at, 8);
        if (chunk.isEmpty())
            break;
        const quint32 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (length == 0)
            break;
        const qint64 body = at + 8;
        const bool inside = body + qint64(length) <= size;
        if (chunk.startsWith("fmt ")) {
            if (!inside || length < 16 || !isPlayableWavFormat(readAt(file, body, 16)))
                return false;
            format = true;
        } else if (chunk.startsWith("data")) {
            data = true; // a cut-off data chunk plays as far as it goes
        } else if (chunk.startsWith("smpl") || chunk.startsWith("LIST") || chunk.startsWith("id3 ")) {
            // Chunks the library reads whole: inside the file (it would
            // otherwise take the memory its length asks for first).
            if (!inside)
                return false;
            if (chunk.startsWith("smpl")) {
                // A 36-byte header (the loop count at 28), then 24 bytes a loop.
                const QByteArray count = length >= 36 ? readAt(file, body + 28, 4) : QByteArray();
                if (count.isEmpty() || qFromLittleEndian<quint32>(count.constData()) > (length - 36) / 24)
                    return false;
            } else if (chunk.startsWith("LIST") && !isWellFormedInfoList(readAt(file, body, length))) {
                return false;
            }
        }
        at = body + length;
    }
    return format && data;
}

bool isWellFormedAiff(QIODevice &file)
{
    // The library also reads AIFF files behind a WAV name, divides by their
    // channel count as well, and sizes its buffers by their sample rate.
    const qint64 size = file.size();
    const QByteArray head = readAt(file, 0, 12);
    if (!head.startsWith("FORM") || (head.mid(8) != "AIFF" && head.mid(8) != "AIFC"))
        return false;
    bool description = false;
    bool sound = false;
    for (qint64 at = 12; at + 8 <= size;) {
        const QByteArray chunk = readAt(file, at, 8);
        if (chunk.isEmpty())
            break;
        const quint32 length = qFromBigEndian<quint32>(chunk.constData() + 4);
        const qint64 body = at + 8;
        if (chunk.startsWith("COMM")) {
            const QByteArray fields = length >= 18 && body + 18 <= size ? readAt(file, body, 18) : QByteArray();
            if (fields.isEmpty())
                return false;
            const quint16 channels = qFromBigEndian<quint16>(fields.constData());
            const quint16 bits = qFromBigEndian<quint16>(fields.constData() + 6);
            const double rate = extendedPrecision(fields.constData() + 8);
            if (channels < 1 || channels > kMaxChannels
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32 && bits != 64)
                || !(rate >= kMinSampleRate && rate <= kMaxSampleRate))
                return false;
            description = true;
        } else if (chunk.startsWith("SSND")) {
            sound = true;
        }
        at = body + length + (length & 1); // chunks are padded to an even size
    }
    return description && sound;
}

namespace {

QString soundFontPath()
{
    const QString fromEnvironment = qEnvironmentVariable("SDL_SOUNDFONTS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    for (const char *font : kSoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(font)))
            return QString::fromLatin1(font);
    }
    return QString();
}

// One open device: a decoded sound, or a MIDI tune (perhaps still being
// prepared).
struct Device
{
    Mix_Music *music = nullptr;
    std::unique_ptr<MidiTune> tune;
    bool loading = false;       // a worker is still preparing the tune
    bool playRequested = false; // "play" came while it was loading
    bool closed = false;        // "close" came while it was loading
    QString path;               // the file opened
    bool played = false;        // "play" was sent
};

// The process's open devices by alias, and the audio output they share.
//
// Preparing a MIDI tune means reading the instrument bank, which takes
// longer than a click may hold up the window. So a MIDI file is checked on
// the spot (readable, well formed, instruments installed) and prepared on a
// worker thread; "play" starts it as soon as it is ready. Other sounds are
// decoded at once. Both play in the audio library's one music stream.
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
        std::lock_guard lock(m_mutex);
        if (m_open.contains(alias)) {
            text = QStringLiteral("エイリアス「%1」は既に使われています。").arg(alias);
            return MciAliasInUse;
        }
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile()) {
            text = QStringLiteral("サウンド ファイルが見つかりません: %1").arg(path);
            return MciFileNotFound;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            text = QStringLiteral("サウンド ファイルを読み取れません: %1").arg(path);
            return MciFileNotFound;
        }
        const QByteArray head = file.read(4);
        if (const qint32 code = openOutput(text))
            return code;

        if (head == "MThd") {
            file.seek(0);
            const QByteArray midi = file.readAll();
            if (!isWellFormedMidi(midi)) {
                text = QStringLiteral("この MIDI ファイルは壊れているため再生できません: %1").arg(path);
                return MciCannotDecode;
            }
            const QString font = soundFontPath();
            if (font.isEmpty()) {
                text = QStringLiteral("MIDI の音色（サウンドフォント）がインストールされていないため再生できません。");
                return MciCannotDecode;
            }
            auto device = std::make_shared<Device>();
            device->loading = true;
            device->path = path;
            m_open.insert(alias, device);
            ++m_loadsInFlight;
            std::thread([this, device, midi, font] { finishLoading(device, midi, font); }).detach();
            return MciOk;
        }

        // The library reads these two kinds by their first bytes, whatever
        // the file's name, and trusts their headers.
        const bool wave = head == "RIFF" || head == "WAVE";
        if ((wave || head == "FORM") && !(wave ? isWellFormedWav(file) : isWellFormedAiff(file))) {
            text = QStringLiteral("このサウンド ファイルは再生できません: %1 (%2 の見出しが正しくありません)")
                       .arg(path, wave ? QStringLiteral("WAV") : QStringLiteral("AIFF"));
            return MciCannotDecode;
        }

        m_sdl->ClearError();
        Mix_Music *music = m_sdl->Mix_LoadMUS(QFile::encodeName(path).constData());
        if (!music) {
            text = QStringLiteral("このサウンド ファイルは再生できません: %1%2").arg(path, sdlReason(m_sdl));
            return MciCannotDecode;
        }
        auto device = std::make_shared<Device>();
        device->music = music;
        device->path = path;
        m_open.insert(alias, device);
        return MciOk;
    }

    qint32 play(const QString &alias, QString &text)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<Device> device = m_open.value(alias);
        if (!device) {
            text = QStringLiteral("デバイス「%1」は開かれていません。").arg(alias);
            return MciAliasNotOpen;
        }
        if (device->loading) {
            device->playRequested = true;
            device->played = true;
            return MciOk;
        }
        const qint32 code = start(*device, text);
        device->played = code == MciOk;
        return code;
    }

    qint32 close(const QString &alias, QString &text)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<Device> device = m_open.take(alias);
        if (!device) {
            text = QStringLiteral("デバイス「%1」は開かれていません。").arg(alias);
            return MciAliasNotOpen;
        }
        if (device->loading)
            device->closed = true; // the worker releases the tune when it is ready
        else
            release(*device);
        return MciOk;
    }

    bool isPlaying(const QString &alias)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<Device> device = m_open.value(alias);
        if (!device)
            return false;
        if (device->loading)
            return device->playRequested;
        if (device.get() != m_playing || !m_outputOpen)
            return false;
        return device->tune ? device->tune->isPlaying() : m_sdl->Mix_PlayingMusic() != 0;
    }

    SoundDeviceState state(const QString &alias)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<Device> device = m_open.value(alias);
        if (!device)
            return {};
        return {device->path, device->played};
    }

    void shutDown()
    {
        std::unique_lock lock(m_mutex);
        for (const std::shared_ptr<Device> &device : std::as_const(m_open)) {
            if (device->loading)
                device->closed = true;
            else
                release(*device);
        }
        m_open.clear();
        m_loadsDone.wait(lock, [this] { return m_loadsInFlight == 0; });
        if (m_outputOpen) {
            m_sdl->Mix_CloseAudio();
            m_sdl->Mix_Quit();
            m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
            m_outputOpen = false;
        }
    }

private:
    Devices() { qAddPostRoutine([] { Devices::instance().shutDown(); }); }

    void finishLoading(const std::shared_ptr<Device> &device, const QByteArray &midi, const QString &font)
    {
        std::unique_ptr<MidiTune> tune = MidiTune::prepare(midi, font);
        std::lock_guard lock(m_mutex);
        device->loading = false;
        if (!device->closed) {
            device->tune = std::move(tune);
            QString ignored;
            if (device->tune && device->playRequested)
                start(*device, ignored);
        }
        releaseThreadData();
        --m_loadsInFlight;
        m_loadsDone.notify_all();
    }

    // The audio library keeps data (its last error text) for every thread
    // that calls it, and frees it by itself only for threads it started: a
    // worker gives it back before it ends.
    void releaseThreadData() { m_sdl->TLSCleanup(); }

    qint32 start(Device &device, QString &text)
    {
        if (!device.music && !device.tune) {
            text = QStringLiteral("この MIDI ファイルは再生できません。");
            return MciPlayFailed;
        }
        // One music stream: whatever played there stops.
        if (m_playing && m_playing->tune)
            m_playing->tune->stop();
        m_playing = nullptr;
        if (device.tune) {
            m_sdl->Mix_HaltMusic();
            device.tune->play();
        } else {
            m_sdl->ClearError();
            if (m_sdl->Mix_PlayMusic(device.music, 0) != 0) {
                text = QStringLiteral("サウンドを再生できません。%1").arg(sdlReason(m_sdl));
                return MciPlayFailed;
            }
        }
        m_playing = &device;
        return MciOk;
    }

    void release(Device &device)
    {
        if (&device == m_playing) {
            if (device.tune)
                device.tune->stop();
            else
                m_sdl->Mix_HaltMusic();
            m_playing = nullptr;
        }
        if (device.tune) {
            // Unloading the instruments takes a moment too: done on a worker.
            ++m_loadsInFlight;
            std::thread([this, tune = std::move(device.tune)]() mutable {
                tune.reset();
                releaseThreadData();
                std::lock_guard lock(m_mutex);
                --m_loadsInFlight;
                m_loadsDone.notify_all();
            }).detach();
            return;
        }
        if (!device.music)
            return;
        if (m_sdl->Mix_GetMusicType(device.music) == MUS_MID) {
            // Unloading an instrument bank is slow too: done on a worker.
            ++m_loadsInFlight;
            std::thread([this, music = device.music] {
                m_sdl->Mix_FreeMusic(music);
                releaseThreadData();
                std::lock_guard lock(m_mutex);
                --m_loadsInFlight;
                m_loadsDone.notify_all();
            }).detach();
        } else {
            m_sdl->Mix_FreeMusic(device.music);
        }
        device.music = nullptr;
    }

    qint32 openOutput(QString &text)
    {
        if (m_outputOpen)
            return MciOk;
        const char *why = nullptr;
        m_sdl = sdl::api(&why);
        if (!m_sdl) {
            text = QStringLiteral("オーディオ ライブラリを読み込めません。(%1)").arg(QString::fromUtf8(why));
            return MciNoDevice;
        }
        // Ctrl+C and kill are the program's to handle; the audio library
        // would otherwise catch them for an event queue nobody reads.
        m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_sdl->ClearError();
        if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            text = QStringLiteral("オーディオ デバイスを使用できません。%1").arg(sdlReason(m_sdl));
            return MciNoDevice;
        }
        const QString font = soundFontPath();
        if (!font.isEmpty())
            m_sdl->Mix_SetSoundFonts(QFile::encodeName(font).constData());
        m_sdl->Mix_Init(MIX_INIT_MID);
        if (m_sdl->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            text = QStringLiteral("オーディオ デバイスを開けません。%1").arg(sdlReason(m_sdl));
            m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
            return MciNoDevice;
        }
        m_outputOpen = true;
        return MciOk;
    }

    std::mutex m_mutex;
    std::condition_variable m_loadsDone;
    int m_loadsInFlight = 0; // workers loading or unloading MIDI tunes
    QHash<QString, std::shared_ptr<Device>> m_open;
    const Device *m_playing = nullptr; // the device the music stream plays
    bool m_outputOpen = false;
    const sdl::Api *m_sdl = nullptr; // bound when the output is first opened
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

MciCommand parseMciCommand(const QString &command)
{
    MciCommand parsed;
    const QString trimmed = command.trimmed();
    const qsizetype blank = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    parsed.verb = (blank < 0 ? trimmed : trimmed.left(blank)).toLower();
    const QString arguments = blank < 0 ? QString() : trimmed.mid(blank + 1).trimmed();
    const QStringList words = arguments.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);

    if (parsed.verb == QLatin1String("open")) {
        if (!parseOpen(arguments, parsed.path, parsed.alias))
            parsed.error = MciBadSyntax;
    } else if (parsed.verb == QLatin1String("play")) {
        const bool ok = words.size() == 1
            || (words.size() == 2 && words.at(1).compare(QLatin1String("notify"), Qt::CaseInsensitive) == 0);
        if (ok)
            parsed.alias = words.at(0).toLower();
        else
            parsed.error = MciBadSyntax;
    } else if (parsed.verb == QLatin1String("close")) {
        if (words.size() == 1)
            parsed.alias = words.at(0).toLower();
        else
            parsed.error = MciBadSyntax;
    } else {
        parsed.error = MciUnknownCommand;
    }
    return parsed;
}

qint32 sendSoundCommand(const QString &command, QString &text)
{
    text.clear();
    const MciCommand parsed = parseMciCommand(command);
    if (parsed.error == MciUnknownCommand) {
        text = QStringLiteral("不明なコマンドです: %1").arg(parsed.verb.isEmpty() ? command : parsed.verb);
        return MciUnknownCommand;
    }
    if (parsed.error != MciOk) {
        text = QStringLiteral("%1 コマンドの書き方が正しくありません: %2").arg(parsed.verb, command);
        return parsed.error;
    }
    Devices &devices = Devices::instance();
    if (parsed.verb == QLatin1String("open"))
        return devices.open(parsed.path, parsed.alias, text);
    if (parsed.verb == QLatin1String("play"))
        return devices.play(parsed.alias, text);
    return devices.close(parsed.alias, text);
}

QString commandPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('"')) || !QFileInfo::exists(path))
        return QString();
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (path.contains(blank))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

bool soundIsPlaying(const QString &alias)
{
    return Devices::instance().isPlaying(alias.toLower());
}

SoundDeviceState soundDeviceState(const QString &alias)
{
    return Devices::instance().state(alias.toLower());
}

} // namespace common
