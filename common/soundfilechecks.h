#pragma once
// Checks of a sound file's own structure, made before the audio library
// reads it: the library trusts what a header says, and a WAV header that
// says "no channels" ends the program inside it. Each is true when the file
// may be handed on; a file that fails gets the message of any sound file
// that cannot be decoded.

#include <QByteArray>
#include <QString>

class QIODevice;

namespace common {

// What a sound file is taken for, and so which check it must pass.
enum class SoundFileKind {
    Midi, // played by the suite's MIDI player: must be a well-formed MIDI file
    Wav,
    Aiff,
    Other, // left to the audio library, which names what it cannot decode
};
// A file that starts as a MIDI file is one, whatever its name. So is every
// file named *.mid, *.midi or *.kar: the audio library would take it for
// MIDI by that name alone, whatever it holds, and play an empty file or a
// text without a word of error, and nothing to hear. WAV and AIFF go by
// their first bytes (`head`), as the library reads them.
SoundFileKind soundFileKind(const QString &path, const QByteArray &head);

// A WAV file (RIFF/WAVE): 1 to 8 channels, a sample rate of 1,000 to
// 384,000 Hz, 8, 16, 24, 32 or 64 bits per sample, a block alignment of
// one frame, a data chunk; the chunks read whole (sampler loops, INFO
// texts, tags) inside the file, their loops and texts inside themselves.
bool isWellFormedWav(QIODevice &file);
// An AIFF file (FORM/AIFF or AIFC), which the library also reads behind a
// WAV name: 1 to 8 channels, whole-byte samples, a sample rate as for WAV,
// and a sound data chunk.
bool isWellFormedAiff(QIODevice &file);
// A Standard MIDI File whose chunks are where they say they are.
bool isWellFormedMidi(const QByteArray &bytes);

} // namespace common
