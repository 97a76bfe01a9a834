#include "launcher.h"

namespace tollimark {

Version launcherVersion()
{
    return {TOLLIMARK_VERSION_MAJOR, TOLLIMARK_VERSION_MINOR, TOLLIMARK_VERSION_REVISION};
}

} // namespace tollimark
