#include "miditune.h"

#include "sdlmixer.h"
#include "soundfontsubset.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace common {

namespace {

// The audio library's MIDI player sets its synthesizer's gain to 1.2 at full
// music volume (FluidSynth's own default, 0.2, is far quieter).
constexpr float kGain = 1.2f;

// The soundfont subsets in use, by the name the synthesizer opens them by:
// it reads a soundfont through the callbacks below, when it loads the
// soundfont and again whenever it loads samples.
std::mutex subsetsMutex;
QHash<QByteArray, std::shared_ptr<const SoundFontSubset>> subsets;

QByteArray addSubset(std::shared_ptr<const SoundFontSubset> subset)
{
    static int count = 0;
    std::lock_guard lock(subsetsMutex);
    const QByteArray name = QFile::encodeName(subset->path) + "#tune" + QByteArray::number(++count);
    subsets.insert(name, std::move(subset));
    return name;
}

void removeSubset(const QByteArray &name)
{
    std::lock_guard lock(subsetsMutex);
    subsets.remove(name);
}

// An open subset: its bytes come from its header, the installed file, or
// its preset data.
struct SubsetFile
{
    std::shared_ptr<const SoundFontSubset> subset;
    QFile file;
    qint64 position = 0;
};

void *openSubset(const char *name)
{
    std::shared_ptr<const SoundFontSubset> subset;
    {
        std::lock_guard lock(subsetsMutex);
        subset = subsets.value(QByteArray(name));
    }
    if (!subset)
        return nullptr;
    auto open = std::make_unique<SubsetFile>();
    open->subset = std::move(subset);
    open->file.setFileName(open->subset->path);
    if (!open->file.open(QIODevice::ReadOnly))
        return nullptr;
    return open.release();
}

int readSubset(void *buffer, fluid_long_long_t count, void *handle)
{
    auto *open = static_cast<SubsetFile *>(handle);
    const SoundFontSubset &subset = *open->subset;
    if (count < 0 || open->position + count > subset.size())
        return FLUID_FAILED;
    auto *out = static_cast<char *>(buffer);
    qint64 at = open->position;
    for (qint64 left = count; left > 0;) {
        qint64 part = 0;
        if (at < subset.head.size()) {
            part = qMin(left, subset.head.size() - at);
            std::memcpy(out, subset.head.constData() + at, size_t(part));
        } else if (at < subset.keptEnd) {
            part = qMin(left, subset.keptEnd - at);
            if (!open->file.seek(at) || open->file.read(out, part) != part)
                return FLUID_FAILED;
        } else {
            part = left;
            std::memcpy(out, subset.presets.constData() + (at - subset.keptEnd), size_t(part));
        }
        out += part;
        at += part;
        left -= part;
    }
    open->position = at;
    return FLUID_OK;
}

int seekSubset(void *handle, fluid_long_long_t offset, int origin)
{
    auto *open = static_cast<SubsetFile *>(handle);
    const qint64 base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? open->position : open->subset->size();
    if (base + offset < 0 || base + offset > open->subset->size())
        return FLUID_FAILED;
    open->position = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellSubset(void *handle)
{
    return static_cast<SubsetFile *>(handle)->position;
}

int closeSubset(void *handle)
{
    delete static_cast<SubsetFile *>(handle);
    return FLUID_OK;
}

} // namespace

struct MidiTune::Engine
{
    const sdl::Api *sdl = nullptr;
    const sdl::SynthApi *fluid = nullptr;
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_player_t *player = nullptr;
    SDL_AudioStream *stream = nullptr; // the synthesizer's stereo to the output's format
    bool floatSamples = false;         // a 32-bit output, rendered as floats
    int frameBytes = 0;                // one frame of the output
    std::vector<unsigned char> block;  // one rendered block, in the synthesizer's format
    QList<QByteArray> subsetNames; // the soundfont subsets the synthesizer reads
    std::atomic_bool playing = false;
    bool hooked = false;

    ~Engine()
    {
        if (player)
            fluid->delete_fluid_player(player);
        if (synth)
            fluid->delete_fluid_synth(synth);
        if (settings)
            fluid->delete_fluid_settings(settings);
        if (stream)
            sdl->FreeAudioStream(stream);
        for (const QByteArray &name : std::as_const(subsetNames))
            removeSubset(name);
    }

    // Each soundfont of the list (paths separated by ":" or ";", as the
    // audio library takes them), the later over the earlier, each with only
    // the presets the tune can select: those of the programs it changes to,
    // and of program 0, which every channel starts with. A whole file where
    // no subset can be made of it. True when any could be loaded.
    bool loadSoundFonts(const QString &soundFonts, const QList<MidiProgramChange> &changes)
    {
        QSet<int> programs{0};
        for (const MidiProgramChange &change : changes)
            programs.insert(change.program);
        bool loaded = false;
        const QStringList paths =
            QString(soundFonts).replace(QLatin1Char(':'), QLatin1Char(';')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &soundFont : paths) {
            QByteArray name = QFile::encodeName(soundFont);
            if (std::optional<SoundFontSubset> subset = soundFontSubset(soundFont, programs)) {
                if (subsetNames.isEmpty()) {
                    fluid_sfloader_t *loader = fluid->new_fluid_defsfloader(settings);
                    if (!loader)
                        return false;
                    fluid->fluid_sfloader_set_callbacks(loader, openSubset, readSubset, seekSubset, tellSubset,
                                                        closeSubset);
                    fluid->fluid_synth_add_sfloader(synth, loader);
                }
                name = addSubset(std::make_shared<const SoundFontSubset>(std::move(*subset)));
                subsetNames.append(name);
            }
            loaded = fluid->fluid_synth_sfload(synth, name.constData(), 1) != FLUID_FAILED || loaded;
        }
        return loaded;
    }

    // Keeps the samples of every instrument the tune selects in memory, by
    // selecting each on its channel here and pinning it; the synthesizer's
    // reset then leaves the channels as a new tune finds them.
    void loadInstruments(const QList<MidiProgramChange> &changes)
    {
        for (const MidiProgramChange &change : changes) {
            if (change.bankMsb >= 0)
                fluid->fluid_synth_cc(synth, change.channel, 0, change.bankMsb);
            if (change.bankLsb >= 0)
                fluid->fluid_synth_cc(synth, change.channel, 32, change.bankLsb);
            fluid->fluid_synth_program_change(synth, change.channel, change.program);
            if (fluid_preset_t *preset = fluid->fluid_synth_get_channel_preset(synth, change.channel)) {
                fluid->fluid_synth_pin_preset(synth, fluid->fluid_sfont_get_id(fluid->fluid_preset_get_sfont(preset)),
                                              fluid->fluid_preset_get_banknum(preset),
                                              fluid->fluid_preset_get_num(preset));
            }
        }
        fluid->fluid_synth_system_reset(synth);
    }

    // Fills one period of the output as the audio library's player does:
    // whole blocks of the output's period length through the format
    // conversion, and the end of the tune noticed after the period.
    void mix(Uint8 *out, int length)
    {
        if (!playing)
            return; // the mixer has cleared the period already
        const int frames = length / frameBytes;
        const size_t blockBytes = size_t(frames) * 2 * (floatSamples ? sizeof(float) : sizeof(Sint16));
        if (block.size() != blockBytes)
            block.resize(blockBytes);
        auto write = floatSamples ? fluid->fluid_synth_write_float : fluid->fluid_synth_write_s16;
        int left = length;
        while (left > 0) {
            const int filled = sdl->AudioStreamGet(stream, out, left);
            if (filled < 0)
                break;
            if (filled > 0) {
                out += filled;
                left -= filled;
                continue;
            }
            if (write(synth, frames, block.data(), 0, 2, block.data(), 1, 2) != FLUID_OK
                || sdl->AudioStreamPut(stream, block.data(), int(block.size())) < 0)
                break;
        }
        if (left != 0 || fluid->fluid_player_get_status(player) != FLUID_PLAYER_PLAYING)
            playing = false;
    }

    static void mixInto(void *engine, Uint8 *out, int length)
    {
        static_cast<Engine *>(engine)->mix(out, length);
    }
};

std::unique_ptr<MidiTune> MidiTune::prepare(const QByteArray &midi, const QString &soundFonts)
{
    auto engine = std::make_unique<Engine>();
    engine->sdl = sdl::api();
    engine->fluid = sdl::synthApi();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!engine->sdl || !engine->fluid || !engine->sdl->Mix_QuerySpec(&rate, &format, &channels))
        return nullptr;
    const sdl::SynthApi &fluid = *engine->fluid;
    engine->floatSamples = SDL_AUDIO_BITSIZE(format) == 32;
    engine->frameBytes = channels * SDL_AUDIO_BITSIZE(format) / 8;

    engine->settings = fluid.new_fluid_settings();
    if (!engine->settings)
        return nullptr;
    fluid.fluid_settings_setnum(engine->settings, "synth.sample-rate", rate);
    double synthRate = rate;
    fluid.fluid_settings_getnum(engine->settings, "synth.sample-rate", &synthRate);
    fluid.fluid_settings_setint(engine->settings, "synth.dynamic-sample-loading", 1);
    engine->synth = fluid.new_fluid_synth(engine->settings);
    if (!engine->synth)
        return nullptr;
    // A soundfont that cannot be read leaves the tune silent, as it did
    // with the audio library's player.
    const QList<MidiProgramChange> changes = midiProgramChanges(midi);
    if (engine->loadSoundFonts(soundFonts, changes))
        engine->loadInstruments(changes);

    engine->player = fluid.new_fluid_player(engine->synth);
    if (!engine->player
        || fluid.fluid_player_add_mem(engine->player, midi.constData(), size_t(midi.size())) != FLUID_OK)
        return nullptr;
    engine->stream = engine->sdl->NewAudioStream(engine->floatSamples ? AUDIO_F32SYS : AUDIO_S16SYS, 2,
                                                 int(synthRate), format, Uint8(channels), rate);
    if (!engine->stream)
        return nullptr;
    return std::unique_ptr<MidiTune>(new MidiTune(std::move(engine)));
}

MidiTune::MidiTune(std::unique_ptr<Engine> engine)
    : m_engine(std::move(engine))
{
}

MidiTune::~MidiTune()
{
    stop();
}

void MidiTune::play()
{
    Engine &e = *m_engine;
    e.fluid->fluid_synth_set_gain(e.synth, kGain);
    e.fluid->fluid_player_set_loop(e.player, 1); // once
    e.fluid->fluid_player_play(e.player);
    e.playing = true;
    e.sdl->Mix_HookMusic(&Engine::mixInto, &e);
    e.hooked = true;
}

void MidiTune::stop()
{
    Engine &e = *m_engine;
    if (e.hooked) {
        // Returns once the mixer is outside the hook, so nothing renders after.
        e.sdl->Mix_HookMusic(nullptr, nullptr);
        e.hooked = false;
    }
    e.fluid->fluid_player_stop(e.player);
    e.playing = false;
}

bool MidiTune::isPlaying() const
{
    return m_engine->playing;
}

QList<MidiProgramChange> midiProgramChanges(const QByteArray &midi)
{
    QList<MidiProgramChange> changes;
    const auto byte = [&midi](qsizetype at) { return int(quint8(midi[at])); };
    const auto be32 = [&](qsizetype at) {
        return quint32(byte(at)) << 24 | quint32(byte(at + 1)) << 16 | quint32(byte(at + 2)) << 8
            | quint32(byte(at + 3));
    };
    if (midi.size() < 14 || !midi.startsWith("MThd"))
        return changes;
    std::array<int, 16> bankMsb;
    std::array<int, 16> bankLsb;
    bankMsb.fill(-1);
    bankLsb.fill(-1);

    for (qsizetype chunk = 8 + qsizetype(be32(4)); chunk + 8 <= midi.size();) {
        const qsizetype end = qMin(midi.size(), chunk + 8 + qsizetype(be32(chunk + 4)));
        qsizetype at = chunk + 8;
        const bool track = midi.mid(chunk, 4) == "MTrk";
        chunk = end;
        if (!track)
            continue;
        // A variable-length number of up to four bytes, or -1.
        const auto number = [&]() -> qint64 {
            qint64 value = 0;
            for (int i = 0; i < 4 && at < end; ++i) {
                const int b = byte(at++);
                value = value << 7 | (b & 0x7F);
                if (!(b & 0x80))
                    return value;
            }
            return -1;
        };
        // The running status; meta and system exclusive events set it too, as
        // the synthesizer's player reads a file.
        int status = 0;
        while (at < end) {
            if (number() < 0 || at >= end)
                break;
            if (byte(at) & 0x80)
                status = byte(at++);
            if (status == 0xFF) { // meta event: type, length, data
                ++at;
                const qint64 length = number();
                if (length < 0)
                    break;
                at += length;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) { // system exclusive: length, data
                const qint64 length = number();
                if (length < 0)
                    break;
                at += length;
                continue;
            }
            if (status < 0x80 || status >= 0xF0)
                break; // no running status to go on with, or not a file's event
            const int kind = status & 0xF0;
            const int channel = status & 0x0F;
            const int size = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            if (at + size > end)
                break;
            if (kind == 0xC0) {
                changes.append({channel, bankMsb[channel], bankLsb[channel], byte(at)});
            } else if (kind == 0xB0 && byte(at) == 0) {
                bankMsb[channel] = byte(at + 1);
            } else if (kind == 0xB0 && byte(at) == 32) {
                bankLsb[channel] = byte(at + 1);
            }
            at += size;
        }
    }
    return changes;
}

} // namespace common
