#include "launcher.h"

namespace tollimark {

Version launcherVersion()
{
    return {FENNOWICK_VERSION_MAJOR, FENNOWICK_VERSION_MINOR, FENNOWICK_VERSION_REVISION};
}

} // namespace tollimark
