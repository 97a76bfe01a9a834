#include "soundfontsubset.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <array>
#include <functional>

namespace common {

namespace {

// The instrument generator of a preset zone: its amount is an index into
// the instrument list.
constexpr quint16 kInstrumentGenerator = 41;

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

void appendLe16(QByteArray &to, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    to.append(bytes, 2);
}

void appendLe32(QByteArray &to, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    to.append(bytes, 4);
}

// One of the preset data's record lists; its last record ends the list.
struct Records
{
    QByteArray bytes;
    int size = 1;
    int count() const { return int(bytes.size() / size); }
    const char *at(int i) const { return bytes.constData() + qsizetype(i) * size; }
    QByteArray record(int i) const { return bytes.mid(qsizetype(i) * size, size); }
};

// One level of the preset data: presets with their zones (bags), each
// zone's generators and modulators; or the same of instruments.
struct Level
{
    Records headers;
    int bagOffset; // where a header gives the index of its first bag
    Records bags;
    Records modulators;
    Records generators;
};

struct Range
{
    int first;
    int end;
};

// The level's `kept` headers with their zones, renumbered, and the level's
// closing records; `generator` sees each generator copied and may rewrite
// it, or refuse it. nullopt where an index runs out of its list.
std::optional<std::array<QByteArray, 4>> keptZones(const Level &level, const QList<int> &kept,
                                                    const std::function<bool(QByteArray &)> &generator)
{
    QByteArray headers, bags, modulators, generators;
    const auto startBag = [&] {
        appendLe16(bags, quint16(generators.size() / 4));
        appendLe16(bags, quint16(modulators.size() / 10));
    };
    const auto header = [&](int i) {
        QByteArray record = level.headers.record(i);
        qToLittleEndian(quint16(bags.size() / 4), record.data() + level.bagOffset);
        headers += record;
    };
    for (int i : kept) {
        const Range zones{le16(level.headers.at(i) + level.bagOffset),
                          le16(level.headers.at(i + 1) + level.bagOffset)};
        if (zones.first > zones.end || zones.end >= level.bags.count())
            return std::nullopt;
        header(i);
        for (int bag = zones.first; bag < zones.end; ++bag) {
            const Range gens{le16(level.bags.at(bag)), le16(level.bags.at(bag + 1))};
            const Range mods{le16(level.bags.at(bag) + 2), le16(level.bags.at(bag + 1) + 2)};
            if (gens.first > gens.end || gens.end >= level.generators.count() || mods.first > mods.end
                || mods.end >= level.modulators.count())
                return std::nullopt;
            startBag();
            modulators += level.modulators.bytes.mid(qsizetype(mods.first) * 10, qsizetype(mods.end - mods.first) * 10);
            for (int g = gens.first; g < gens.end; ++g) {
                QByteArray record = level.generators.record(g);
                if (!generator(record))
                    return std::nullopt;
                generators += record;
            }
        }
    }
    header(level.headers.count() - 1);
    startBag();
    modulators += level.modulators.record(level.modulators.count() - 1);
    generators += level.generators.record(level.generators.count() - 1);
    return std::array{headers, bags, modulators, generators};
}

QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray bytes(id, 4);
    appendLe32(bytes, quint32(body.size()));
    return bytes + body;
}

} // namespace

std::optional<SoundFontSubset> soundFontSubset(const QString &path, const QSet<int> &programs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8) != "sfbk")
        return std::nullopt;

    // The file's chunks: the preset data must be the last of them.
    qint64 presetsAt = -1;
    qint64 presetsEnd = 0;
    for (qint64 at = 12; at + 8 <= size;) {
        if (!file.seek(at))
            return std::nullopt;
        const QByteArray header = file.read(12);
        if (header.size() < 8)
            return std::nullopt;
        const quint32 length = le32(header.constData() + 4);
        presetsAt = header.startsWith("LIST") && header.mid(8, 4) == "pdta" ? at : -1;
        presetsEnd = at + 8 + length;
        at = presetsEnd + (length & 1); // chunks are padded to an even length
    }
    if (presetsAt < 0 || presetsEnd > size || presetsEnd - presetsAt < 12 || !file.seek(presetsAt + 12))
        return std::nullopt;
    const QByteArray body = file.read(presetsEnd - presetsAt - 12);

    // Its nine record lists, in their order.
    constexpr std::array<std::pair<const char *, int>, 9> kLists{{{"phdr", 38}, {"pbag", 4}, {"pmod", 10},
                                                                   {"pgen", 4}, {"inst", 22}, {"ibag", 4},
                                                                   {"imod", 10}, {"igen", 4}, {"shdr", 46}}};
    QHash<QByteArray, Records> lists;
    for (qsizetype at = 0; at + 8 <= body.size();) {
        const QByteArray id = body.mid(at, 4);
        const qsizetype length = le32(body.constData() + at + 4);
        if (length > body.size() - at - 8)
            return std::nullopt;
        for (const auto &[name, recordSize] : kLists) {
            if (id == name && length % recordSize == 0 && length > 0)
                lists.insert(id, Records{body.mid(at + 8, length), recordSize});
        }
        at += 8 + length;
    }
    if (lists.size() != int(kLists.size()) || lists.value("phdr").count() < 2 || lists.value("inst").count() < 2)
        return std::nullopt;
    const Level presetLevel{lists.value("phdr"), 24, lists.value("pbag"), lists.value("pmod"), lists.value("pgen")};
    const Level instrumentLevel{lists.value("inst"), 20, lists.value("ibag"), lists.value("imod"), lists.value("igen")};

    // The kept presets with their zones, and the instruments they use in
    // the order they are first used.
    QList<int> keptPresets;
    for (int p = 0; p + 1 < presetLevel.headers.count(); ++p) {
        if (programs.contains(le16(presetLevel.headers.at(p) + 20)))
            keptPresets.append(p);
    }
    if (keptPresets.isEmpty())
        return std::nullopt;
    QList<int> instruments;
    QHash<int, int> instrumentIndex;
    const auto presets = keptZones(presetLevel, keptPresets, [&](QByteArray &generator) {
        if (le16(generator.constData()) != kInstrumentGenerator)
            return true;
        const int instrument = le16(generator.constData() + 2);
        if (instrument + 1 >= instrumentLevel.headers.count())
            return false;
        if (!instrumentIndex.contains(instrument)) {
            instrumentIndex.insert(instrument, int(instruments.size()));
            instruments.append(instrument);
        }
        qToLittleEndian(quint16(instrumentIndex.value(instrument)), generator.data() + 2);
        return true;
    });
    const auto kept = presets ? keptZones(instrumentLevel, instruments, [](QByteArray &) { return true; })
                              : std::nullopt;
    if (!kept)
        return std::nullopt;

    // The samples are all kept, so the instruments' sample numbers hold.
    QByteArray data("pdta");
    for (int i = 0; i < 4; ++i)
        data += chunk(kLists[i].first, (*presets)[i]);
    for (int i = 0; i < 4; ++i)
        data += chunk(kLists[4 + i].first, (*kept)[i]);
    data += chunk("shdr", lists.value("shdr").bytes);
    SoundFontSubset subset;
    subset.path = path;
    subset.keptEnd = presetsAt;
    subset.presets = chunk("LIST", data);
    subset.head = QByteArray("RIFF");
    appendLe32(subset.head, quint32(subset.size() - 8));
    subset.head += "sfbk";
    return subset;
}

} // namespace common
