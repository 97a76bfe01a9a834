#pragma once
// The process's sound devices by alias: the open, play and close commands
// (soundcommand.h) carried out through the audio library (sdlmixer.h), MIDI
// tunes through the suite's own synthesizer player (miditune.h).
//
// Each process has its own aliases and at most one open device per alias;
// all of them play in the audio library's one music stream, so a sound that
// starts stops the one before it. The audio output is opened on the first
// "open", not at program start, and closed when the application ends; an
// output that stopped working is closed, with the devices opened on it, by
// the next "open", which opens a new one.
// Aliases are given in lower case. Each call returns 0 or a SoundError, with
// `text` the failure's description.

#include <QString>
#include <QtGlobal>

namespace common {

qint32 openSoundDevice(const QString &path, const QString &alias, QString &text);
qint32 playSoundDevice(const QString &alias, QString &text);
qint32 closeSoundDevice(const QString &alias, QString &text);

} // namespace common
