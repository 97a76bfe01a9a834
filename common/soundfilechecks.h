#pragma once
// Checks of a sound file's own structure, made before the audio library
// reads it: the library trusts what a header says, and a WAV header that
// says "no channels" ends the program inside it. Each is true when the file
// may be handed on; a file that fails gets the message of any sound file
// that cannot be decoded.

#include <QByteArray>

class QIODevice;

namespace common {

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
