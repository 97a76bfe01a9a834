// The soundfont subset: a SoundFont 2 file (the system's General MIDI set,
// or any file SDL_SOUNDFONTS names) read for the presets of a tune's
// programs and their instruments. The first two bytes are two program
// numbers, the rest is the file.

#include "harness.h"

#include "common/soundfontsubset.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("font.sf2"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(data + 2), qint64(size - 2));
    }
    const std::optional<common::SoundFontSubset> subset =
        common::soundFontSubset(path, {data[0] & 0x7F, data[1] & 0x7F});
    if (subset) {
        // The subset is the file's head, a part of the file, and new preset
        // data: nothing of it lies past the file's end.
        FUZZ_CHECK(subset->head.size() == 12 && subset->head.startsWith("RIFF"));
        FUZZ_CHECK(subset->keptEnd >= 12 && subset->keptEnd <= qint64(size - 2));
        FUZZ_CHECK(subset->presets.startsWith("LIST"));
    }
    return 0;
}
