#pragma once
// The access codes of the hidden pictures: typed with the pointer resting on
// the 中級 label, then opened by a click on it.

namespace quendrilo {

inline constexpr int kMeadowPictureCode = 4071936; // opens MeadowPictureWindow
inline constexpr int kSunsetPictureCode = 730458;  // opens SunsetPictureWindow

// Whether a digit occurs in either code.
bool isCodeDigit(int digit);
// The code entry after typing `digit` with the pointer on the 中級 label:
// the digit continues a code, restarts the meadow picture's code, or changes
// nothing.
int codeStep(int entry, int digit);

} // namespace quendrilo
