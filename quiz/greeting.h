#pragma once
// What the quiz says in its question box when it starts: the thanks for a
// first run or a new version, or the hint to the hidden pictures at the
// 10th and 20th start.

#include <QString>

#include <optional>

namespace quendrilo {

struct Greeting
{
    QString text;
    bool restartCount = false; // the use count starts again from 0
};

// The version greeting for the stored use count and version (after the
// 30003 correction), or nullopt when the same version runs again.
std::optional<Greeting> versionGreeting(int storedCount, int storedVersion);
// The hint to the hidden pictures at the 10th and 20th counted start.
std::optional<QString> hiddenProgramHint(int storedCount);

} // namespace quendrilo
