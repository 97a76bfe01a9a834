#pragma once
// The one way every sound of the suite is played: close whatever the
// program's "mcifile" device holds, skip silently when the file is missing,
// otherwise open the file and start it in the background.

#include <QString>

class QWidget;

namespace common {

inline constexpr auto kSoundAlias = "mcifile";

struct PlayResult
{
    enum Outcome { Played, Missing, OpenFailed };
    Outcome outcome = Missing;
    QString errorText; // the open command's description when OpenFailed
};

// close mcifile; FE(file)?; open <short path> alias mcifile; play mcifile notify.
PlayResult PlaySoundFile(const QString &file);

// "close mcifile" alone: stops the program's sound.
void stopSound();

} // namespace common
