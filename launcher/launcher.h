#pragma once
// The launcher's version, which its about box shows.

#include <QString>

namespace tollimark {

// The launcher's version: the suite's, from the build.
struct Version
{
    int major;
    int minor;
    int revision;
};
Version launcherVersion();

} // namespace tollimark
