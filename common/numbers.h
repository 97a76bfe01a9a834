#pragma once
// Reading numbers out of typed text and formatting figures with a pattern.

namespace common {

} // namespace common
