#pragma once
// The suite's small command-string language for sounds. Programs name sound
// files and devices in short command strings, as they have always done:
//
//   open PATH alias NAME       opens a sound file (PATH plain or in "quotes")
//   play NAME [notify]         starts it in the background and returns at once
//   close NAME                 stops it and releases it
//
// A command string is taken apart here and run by the sound devices
// (sounddevices.h). Every command returns 0 on success; a failure returns a
// non-zero code and a readable Japanese description (with the audio
// library's own reason where it gave one).

#include <QString>
#include <QtGlobal>

namespace common {

// Failure codes of sendSoundCommand.
enum SoundError : qint32 {
    SoundOk = 0,
    SoundUnknownCommand = 261,
    SoundBadSyntax = 262,
    SoundFileNotFound = 263,
    SoundNoDevice = 264,
    SoundCannotDecode = 265,
    SoundAliasNotOpen = 266,
    SoundAliasInUse = 267,
    SoundPlayFailed = 268,
};

// One command string taken apart: its verb (in lower case), the file of an
// open command, the device alias (in lower case), and SoundUnknownCommand or
// SoundBadSyntax when the command cannot be run.
struct SoundCommand
{
    QString verb;
    QString path;
    QString alias;
    qint32 error = SoundOk;
};
SoundCommand parseSoundCommand(const QString &command);

// Runs one command string. `text` receives the command's return text
// (empty on success) or, on failure, the error description.
qint32 sendSoundCommand(const QString &command, QString &text);

// The form of a path that can stand in an open command: the path itself,
// in double quotes when it holds a blank, or "" when the file does not exist
// or the path holds a double quote (which no command could carry).
QString commandPath(const QString &path);

} // namespace common
