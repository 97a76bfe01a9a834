#pragma once
// The General MIDI soundfont that MIDI tunes are played with. The
// soundfont subset that one tune needs is made from it (soundfontsubset.h).

#include <QString>

namespace common {

// The soundfonts that SDL_SOUNDFONTS names (one path, or several separated
// by ":" or ";", as the audio library takes them), or else the first General
// MIDI soundfont of the system's packages that is installed; empty when
// there is none.
QString generalMidiSoundFont();

} // namespace common
