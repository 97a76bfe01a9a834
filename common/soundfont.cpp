#include "soundfont.h"

#include <QFileInfo>

namespace common {

namespace {

// General MIDI instruments for the MIDI decoder, from the system's packages.
constexpr const char *kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

} // namespace

QString generalMidiSoundFont()
{
    const QString fromEnvironment = qEnvironmentVariable("SDL_SOUNDFONTS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    for (const char *font : kSoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(font)))
            return QString::fromLatin1(font);
    }
    return QString();
}

} // namespace common
