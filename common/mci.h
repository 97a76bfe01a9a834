#pragma once
// The suite's small multimedia command-string layer. Programs name sound
// files and devices in short command strings, as they have always done:
//
//   open PATH alias NAME       opens a sound file (PATH plain or in "quotes")
//   play NAME [notify]         starts it in the background and returns at once
//   close NAME                 stops it and releases it
//
// Each process has its own aliases and at most one open device per alias.
// The audio output is opened on the first "open", not at program start.
// Every command returns 0 on success; a failure returns a non-zero code and
// a readable Japanese description (with the audio library's own reason
// where it gave one).

#include <QString>
#include <QtGlobal>

class QIODevice;

namespace common {

// Failure codes of sendSoundCommand.
enum MciError : qint32 {
    MciOk = 0,
    MciUnknownCommand = 261,
    MciBadSyntax = 262,
    MciFileNotFound = 263,
    MciNoDevice = 264,
    MciCannotDecode = 265,
    MciAliasNotOpen = 266,
    MciAliasInUse = 267,
    MciPlayFailed = 268,
};

// One command string taken apart: its verb (in lower case), the file of an
// open command, the device alias (in lower case), and MciUnknownCommand or
// MciBadSyntax when the command cannot be run.
struct MciCommand
{
    QString verb;
    QString path;
    QString alias;
    qint32 error = MciOk;
};
MciCommand parseMciCommand(const QString &command);

// Runs one command string. `text` receives the command's return text
// (empty on success) or, on failure, the error description.
qint32 sendSoundCommand(const QString &command, QString &text);

// The form of a path that can stand in an open command: the path itself,
// in double quotes when it holds a blank, or "" when the file does not exist
// or the path holds a double quote (which no command could carry).
QString commandPath(const QString &path);

// Checks of a sound file's own structure, made before the audio library
// reads it: the library trusts what a header says, and a WAV header that
// says "no channels" ends the program inside it. Each is true when the file
// may be handed on; a file that fails gets the message of any sound file
// that cannot be decoded.
//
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
