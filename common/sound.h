#pragma once
// The one way every sound of the suite is played: close whatever the
// program's "mcifile" device holds, skip silently when the file is missing,
// otherwise open the file and start it in the background.
//
// A machine may have no audio output at all (a remote session, sound
// switched off). That is told once, with the first sound the program tries;
// from then on the program runs silent and its handlers go on. An output
// can also go away under a running program (its sound server restarted, a
// device unplugged): the next sound opens a new one, and while none can be
// opened, the same rule holds. A sound file that cannot be opened on a
// working output stops the handler that wanted it, as always. The sequence only reports; the window that wanted the sound
// shows the report (playSoundOrReport in ui/messages.h).

#include <QString>

namespace common {

inline constexpr auto kSoundAlias = "mcifile";

struct PlayResult
{
    enum Outcome { Played, Missing, OpenFailed, NoOutput };
    Outcome outcome = Missing;
    // The open command's description: when OpenFailed, and when NoOutput for
    // the first time in the process (empty afterwards: nothing more to tell).
    QString errorText;
};

// close mcifile; isOrdinaryFile(file)?; open <commandPath(file)> alias mcifile; play mcifile notify.
PlayResult playSoundFile(const QString &file);

// "close mcifile" alone: stops the program's sound.
void stopSound();

// Whether the device under `alias` is open and still producing sound.
// For tests and diagnostics; the programs never wait for a sound.
bool soundIsPlaying(const QString &alias);

// The file the device under `alias` holds (empty when none is open) and
// whether "play" was sent to it. For tests: unlike soundIsPlaying, it does not
// change when the sound comes to its end.
struct SoundDeviceState
{
    QString path;
    bool played = false;
};
SoundDeviceState soundDeviceState(const QString &alias);

} // namespace common
