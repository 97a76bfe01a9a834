// The sound file checks made before the audio library sees a file: which
// check a file gets, WAV (and AIFF behind a WAV name) headers and MIDI
// chunks; and the reading of the instruments a MIDI tune selects. What the WAV and AIFF checks let
// through is then opened by the audio library itself, as a program would
// open it, and must not bring it down.

#include "harness.h"

#include "common/miditune.h"
#include "common/soundfilechecks.h"

#include <QBuffer>

#include <SDL.h>
#include <SDL_mixer.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The silent output: opening a sound needs an open mixer.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "no audio output: %s\n", SDL_GetError());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = fuzzing::bytes(data, size);
    // Whatever it holds, a file named as a tune gets the MIDI check; a tune
    // the check passes is played as one behind any name.
    const QByteArray head = bytes.left(4);
    FUZZ_CHECK(common::soundFileKind(QStringLiteral("Tollimark1.mid"), head) == common::SoundFileKind::Midi);
    const common::SoundFileKind kind = common::soundFileKind(QStringLiteral("CLICK.WAV"), head);
    if (common::isWellFormedMidi(bytes))
        FUZZ_CHECK(kind == common::SoundFileKind::Midi);
    // The instruments a tune selects, read to load only those: a channel and
    // numbers taken from the file's bytes.
    for (const common::MidiProgramChange &change : common::midiProgramChanges(bytes)) {
        FUZZ_CHECK(change.channel >= 0 && change.channel <= 15 && change.program >= 0 && change.program <= 255);
        FUZZ_CHECK(change.bankMsb >= -1 && change.bankMsb <= 255 && change.bankLsb >= -1 && change.bankLsb <= 255);
    }

    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const bool wave = common::isWellFormedWav(file);
    const bool aiff = common::isWellFormedAiff(file);
    FUZZ_CHECK(!(wave && aiff));
    // A header the checks pass is one its first bytes name.
    FUZZ_CHECK(!wave || kind == common::SoundFileKind::Wav);
    FUZZ_CHECK(!aiff || kind == common::SoundFileKind::Aiff);
    if (wave || aiff) {
        Mix_Music *music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(data, int(size)), MUS_WAV, SDL_TRUE);
        if (music)
            Mix_FreeMusic(music);
    }
    return 0;
}
