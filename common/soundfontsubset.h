#pragma once
// The installed General MIDI soundfont, cut down to the instruments one tune
// can select.
//
// The synthesizer keeps a large record for every instrument zone of a
// soundfont it loads, a few megabytes for a General MIDI set, although a
// tune plays a handful of instruments. A subset is the installed SoundFont 2
// file with its preset list rewritten, in memory, to hold only some presets
// and the instruments they use; the file's header, information and sample
// data are the installed file's, read from it where they lie. Each kept
// preset and instrument keeps its zones in their order, so what the
// synthesizer plays from a subset is exactly what it plays from the whole
// file.

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

namespace common {

struct SoundFontSubset
{
    QString path;        // the installed file
    QByteArray head;     // the subset's first 12 bytes: its RIFF header
    qint64 keptEnd = 0;  // the installed file's bytes 12 up to here follow
    QByteArray presets;  // and then the rewritten preset data
    qint64 size() const { return keptEnd + presets.size(); }
};

// The SoundFont 2 file at `path` with only the presets whose program number
// is one of `programs`, in every bank (so the synthesizer's choice of preset,
// its fallbacks included, is the same as from the whole file for those
// programs), and the instruments they use. nullopt when the file cannot be
// read or is not a SoundFont 2 file whose preset data come last and hang
// together; the caller then loads the whole file.
std::optional<SoundFontSubset> soundFontSubset(const QString &path, const QSet<int> &programs);

} // namespace common
