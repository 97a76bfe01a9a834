#include "numbers.h"

namespace common {

} // namespace common
