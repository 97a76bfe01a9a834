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

namespace common {

// Failure codes of SendMciCommand.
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

// Runs one command string. `text` receives the command's return text
// (empty on success) or, on failure, the error description.
qint32 SendMciCommand(const QString &command, QString &text);

// The form of a path that can stand in an open command: the path itself,
// in double quotes when it holds a blank, or "" when the file does not exist
// or the path holds a double quote (which no command could carry).
QString GetShortPath(const QString &path);

// Whether the device under `alias` is open and still producing sound.
// For tests and diagnostics; the programs never wait for a sound.
bool mciIsPlaying(const QString &alias);

} // namespace common
