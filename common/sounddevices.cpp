#include "sounddevices.h"

#include "bytenames.h"
#include "miditune.h"
#include "sdlmixer.h"
#include "sound.h"
#include "soundcommand.h"
#include "soundfilechecks.h"
#include "soundfont.h"
#include "soundworkers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <mutex>
#include <utility>

namespace common {

namespace {

// The audio library's reason for the last failure, to follow a message.
QString audioLibraryReason(const sdl::Api *api)
{
    const QString reason = QString::fromUtf8(api->GetError());
    return reason.isEmpty() ? QString() : QStringLiteral(" (SDL: %1)").arg(reason);
}

// One open device: a decoded sound, or a MIDI tune (perhaps still being
// prepared).
struct SoundDevice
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
class SoundDevices final
{
public:
    static SoundDevices &instance()
    {
        static SoundDevices devices;
        return devices;
    }

    qint32 open(const QString &path, const QString &alias, QString &text)
    {
        std::lock_guard lock(m_mutex);
        if (m_open.contains(alias)) {
            text = QStringLiteral("エイリアス「%1」は既に使われています。").arg(alias);
            return SoundAliasInUse;
        }
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile()) {
            text = QStringLiteral("サウンド ファイルが見つかりません: %1").arg(shownPath(path));
            return SoundFileNotFound;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            text = QStringLiteral("サウンド ファイルを読み取れません: %1").arg(shownPath(path));
            return SoundFileNotFound;
        }
        const QByteArray head = file.read(4);
        if (const qint32 code = openOutput(text))
            return code;
        if (head == "MThd")
            return openMidi(path, file, alias, text);

        // The library reads these two kinds by their first bytes, whatever
        // the file's name, and trusts their headers.
        const bool wave = head == "RIFF" || head == "WAVE";
        if ((wave || head == "FORM") && !(wave ? isWellFormedWav(file) : isWellFormedAiff(file))) {
            text = QStringLiteral("このサウンド ファイルは再生できません: %1 (%2 の見出しが正しくありません)")
                       .arg(shownPath(path), wave ? QStringLiteral("WAV") : QStringLiteral("AIFF"));
            return SoundCannotDecode;
        }

        m_sdl->ClearError();
        Mix_Music *music = m_sdl->Mix_LoadMUS(QFile::encodeName(path).constData());
        if (!music) {
            text = QStringLiteral("このサウンド ファイルは再生できません: %1%2")
                       .arg(shownPath(path), audioLibraryReason(m_sdl));
            return SoundCannotDecode;
        }
        auto device = std::make_shared<SoundDevice>();
        device->music = music;
        device->path = path;
        m_open.insert(alias, device);
        return SoundOk;
    }

    qint32 play(const QString &alias, QString &text)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<SoundDevice> device = m_open.value(alias);
        if (!device) {
            text = QStringLiteral("デバイス「%1」は開かれていません。").arg(alias);
            return SoundAliasNotOpen;
        }
        if (device->loading) {
            device->playRequested = true;
            device->played = true;
            return SoundOk;
        }
        const qint32 code = start(*device, text);
        device->played = code == SoundOk;
        return code;
    }

    qint32 close(const QString &alias, QString &text)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<SoundDevice> device = m_open.take(alias);
        if (!device) {
            text = QStringLiteral("デバイス「%1」は開かれていません。").arg(alias);
            return SoundAliasNotOpen;
        }
        if (device->loading)
            device->closed = true; // the worker releases the tune when it is ready
        else
            release(*device);
        return SoundOk;
    }

    bool isPlaying(const QString &alias)
    {
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<SoundDevice> device = m_open.value(alias);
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
        const std::shared_ptr<SoundDevice> device = m_open.value(alias);
        if (!device)
            return {};
        return {device->path, device->played};
    }

    // Closes every device and, once the workers are done, the output.
    void shutDown()
    {
        {
            std::lock_guard lock(m_mutex);
            for (const std::shared_ptr<SoundDevice> &device : std::as_const(m_open)) {
                if (device->loading)
                    device->closed = true;
                else
                    release(*device);
            }
            m_open.clear();
        }
        // Without the lock: a worker takes it to hand over its tune.
        m_workers.finish();
        std::lock_guard lock(m_mutex);
        if (m_outputOpen) {
            m_sdl->Mix_CloseAudio();
            m_sdl->Mix_Quit();
            m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
            m_outputOpen = false;
        }
    }

private:
    SoundDevices() { qAddPostRoutine([] { SoundDevices::instance().shutDown(); }); }

    // A MIDI file is checked here and prepared on a worker.
    qint32 openMidi(const QString &path, QFile &file, const QString &alias, QString &text)
    {
        file.seek(0);
        const QByteArray midi = file.readAll();
        if (!isWellFormedMidi(midi)) {
            text = QStringLiteral("この MIDI ファイルは壊れているため再生できません: %1").arg(shownPath(path));
            return SoundCannotDecode;
        }
        const QString font = generalMidiSoundFont();
        if (font.isEmpty()) {
            text = QStringLiteral("MIDI の音色（サウンドフォント）がインストールされていないため再生できません。");
            return SoundCannotDecode;
        }
        auto device = std::make_shared<SoundDevice>();
        device->loading = true;
        device->path = path;
        m_open.insert(alias, device);
        runOnWorker([this, device, midi, font] { finishLoading(*device, midi, font); });
        return SoundOk;
    }

    // On a worker: the tune is ready; it plays if "play" came meanwhile, and
    // is dropped if "close" did.
    void finishLoading(SoundDevice &device, const QByteArray &midi, const QString &font)
    {
        std::unique_ptr<MidiTune> tune = MidiTune::prepare(midi, font);
        std::lock_guard lock(m_mutex);
        device.loading = false;
        if (device.closed)
            return;
        device.tune = std::move(tune);
        QString ignored;
        if (device.tune && device.playRequested)
            start(device, ignored);
    }

    // Runs `job` on a worker thread. The audio library keeps data (its last
    // error text) for every thread that calls it, and frees it by itself
    // only for threads it started: the worker gives it back when the job is
    // done.
    template<typename Job>
    void runOnWorker(Job job)
    {
        m_workers.start([sdl = m_sdl, job = std::move(job)]() mutable {
            job();
            sdl->TLSCleanup();
        });
    }

    qint32 start(SoundDevice &device, QString &text)
    {
        if (!device.music && !device.tune) {
            text = QStringLiteral("この MIDI ファイルは再生できません。");
            return SoundPlayFailed;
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
                text = QStringLiteral("サウンドを再生できません。%1").arg(audioLibraryReason(m_sdl));
                return SoundPlayFailed;
            }
        }
        m_playing = &device;
        return SoundOk;
    }

    void release(SoundDevice &device)
    {
        if (&device == m_playing) {
            if (device.tune)
                device.tune->stop();
            else
                m_sdl->Mix_HaltMusic();
            m_playing = nullptr;
        }
        const bool midi = device.tune || (device.music && m_sdl->Mix_GetMusicType(device.music) == MUS_MID);
        if (midi) {
            // Unloading an instrument bank takes a moment too: done on a
            // worker, so that closing returns at once.
            Mix_Music *music = std::exchange(device.music, nullptr);
            runOnWorker([sdl = m_sdl, tune = std::move(device.tune), music]() mutable {
                tune.reset();
                if (music)
                    sdl->Mix_FreeMusic(music);
            });
        } else if (device.music) {
            m_sdl->Mix_FreeMusic(std::exchange(device.music, nullptr));
        }
    }

    qint32 openOutput(QString &text)
    {
        if (m_outputOpen)
            return SoundOk;
        const char *why = nullptr;
        m_sdl = sdl::api(&why);
        if (!m_sdl) {
            text = QStringLiteral("オーディオ ライブラリを読み込めません。(%1)").arg(QString::fromUtf8(why));
            return SoundNoDevice;
        }
        // Ctrl+C and kill are the program's to handle; the audio library
        // would otherwise catch them for an event queue nobody reads.
        m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_sdl->ClearError();
        if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            text = QStringLiteral("オーディオ デバイスを使用できません。%1").arg(audioLibraryReason(m_sdl));
            return SoundNoDevice;
        }
        const QString font = generalMidiSoundFont();
        if (!font.isEmpty())
            m_sdl->Mix_SetSoundFonts(QFile::encodeName(font).constData());
        m_sdl->Mix_Init(MIX_INIT_MID);
        if (m_sdl->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            text = QStringLiteral("オーディオ デバイスを開けません。%1").arg(audioLibraryReason(m_sdl));
            m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
            return SoundNoDevice;
        }
        m_outputOpen = true;
        return SoundOk;
    }

    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<SoundDevice>> m_open;
    const SoundDevice *m_playing = nullptr; // the device the music stream plays
    bool m_outputOpen = false;
    const sdl::Api *m_sdl = nullptr; // bound when the output is first opened
    // Last, so that it is destroyed first: a job still running uses the rest.
    SoundWorkers m_workers;
};

} // namespace

qint32 openSoundDevice(const QString &path, const QString &alias, QString &text)
{
    return SoundDevices::instance().open(path, alias, text);
}

qint32 playSoundDevice(const QString &alias, QString &text)
{
    return SoundDevices::instance().play(alias, text);
}

qint32 closeSoundDevice(const QString &alias, QString &text)
{
    return SoundDevices::instance().close(alias, text);
}

bool soundIsPlaying(const QString &alias)
{
    return SoundDevices::instance().isPlaying(alias.toLower());
}

SoundDeviceState soundDeviceState(const QString &alias)
{
    return SoundDevices::instance().state(alias.toLower());
}

} // namespace common
