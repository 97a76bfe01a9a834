#pragma once
// A MIDI tune played by the FluidSynth synthesizer straight into the audio
// library's music stream.
//
// The General MIDI soundfont holds every instrument, and a tune plays a few
// of them: loading the whole soundfont for one tune cost the launcher more
// memory than the rest of the program. So the soundfont's samples are
// loaded on demand, and preparing a tune loads (and keeps) the samples of
// the instruments the tune selects, so that playing never waits for the
// disk. Everything that shapes the sound is what the audio library's own
// MIDI player uses: the synthesizer's settings at the output's sample rate,
// its gain, and the blocks it renders; the tune plays once and stops at its
// end as that player stops.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace common {

class MidiTune final
{
public:
    // Prepares a well-formed Standard MIDI File for the open audio output,
    // with the soundfonts at `soundFonts` (one path, or several separated by
    // ":" or ";"). Reading a soundfont takes a while: meant for a worker
    // thread. nullptr when the synthesizer library cannot be used.
    static std::unique_ptr<MidiTune> prepare(const QByteArray &midi, const QString &soundFonts);
    ~MidiTune();

    MidiTune(const MidiTune &) = delete;
    MidiTune &operator=(const MidiTune &) = delete;

    // Plays the tune once from its start, in place of whatever the music
    // stream was playing. Returns at once.
    void play();
    // Silences it; the music stream is the audio library's again.
    void stop();
    // Started, and neither stopped nor at its end.
    bool isPlaying() const;

private:
    struct Engine;
    explicit MidiTune(std::unique_ptr<Engine> engine);
    std::unique_ptr<Engine> m_engine;
};

// An instrument a tune selects: a program change on a channel, with the
// bank last selected on that channel before it (-1 where none was).
struct MidiProgramChange
{
    int channel;
    int bankMsb;
    int bankLsb;
    int program;
    bool operator==(const MidiProgramChange &) const = default;
};

// The program changes of a Standard MIDI File, track by track, in the order
// they come. A track that goes wrong is read up to where it does.
QList<MidiProgramChange> midiProgramChanges(const QByteArray &midi);

} // namespace common
