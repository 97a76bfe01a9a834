#include "soundfontsubset.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <array>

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

// The zones of a preset or instrument, as bag indices [first, end), and the
// generators and modulators of one bag, checked against their lists.
struct Range
{
    int first;
    int end;
};

std::optional<Range> bagsOf(const Records &headers, int i, int bagOffset, const Records &bags)
{
    const int first = le16(headers.at(i) + bagOffset);
    const int end = le16(headers.at(i + 1) + bagOffset);
    if (first > end || end >= bags.count())
        return std::nullopt;
    return Range{first, end};
}

std::optional<std::pair<Range, Range>> itemsOf(const Records &bags, int bag, const Records &generators,
                                               const Records &modulators)
{
    const Range generatorRange{le16(bags.at(bag)), le16(bags.at(bag + 1))};
    const Range modulatorRange{le16(bags.at(bag) + 2), le16(bags.at(bag + 1) + 2)};
    if (generatorRange.first > generatorRange.end || generatorRange.end >= generators.count()
        || modulatorRange.first > modulatorRange.end || modulatorRange.end >= modulators.count())
        return std::nullopt;
    return std::pair{generatorRange, modulatorRange};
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
    const Records phdr = lists.value("phdr"), pbag = lists.value("pbag"), pmod = lists.value("pmod"),
                  pgen = lists.value("pgen");
    const Records inst = lists.value("inst"), ibag = lists.value("ibag"), imod = lists.value("imod"),
                  igen = lists.value("igen");

    // The kept presets with their zones, and the instruments they use in
    // the order they are first used.
    QByteArray newPhdr, newPbag, newPmod, newPgen;
    QList<int> instruments;
    QHash<int, int> instrumentIndex;
    for (int p = 0; p + 1 < phdr.count(); ++p) {
        if (!programs.contains(le16(phdr.at(p) + 20)))
            continue;
        const std::optional<Range> bags = bagsOf(phdr, p, 24, pbag);
        if (!bags)
            return std::nullopt;
        QByteArray header = phdr.record(p);
        qToLittleEndian(quint16(newPbag.size() / 4), header.data() + 24);
        newPhdr += header;
        for (int bag = bags->first; bag < bags->end; ++bag) {
            const auto items = itemsOf(pbag, bag, pgen, pmod);
            if (!items)
                return std::nullopt;
            appendLe16(newPbag, quint16(newPgen.size() / 4));
            appendLe16(newPbag, quint16(newPmod.size() / 10));
            newPmod += pmod.bytes.mid(qsizetype(items->second.first) * 10,
                                      qsizetype(items->second.end - items->second.first) * 10);
            for (int g = items->first.first; g < items->first.end; ++g) {
                QByteArray generator = pgen.record(g);
                if (le16(generator.constData()) == kInstrumentGenerator) {
                    const int instrument = le16(generator.constData() + 2);
                    if (instrument + 1 >= inst.count())
                        return std::nullopt;
                    if (!instrumentIndex.contains(instrument)) {
                        instrumentIndex.insert(instrument, int(instruments.size()));
                        instruments.append(instrument);
                    }
                    qToLittleEndian(quint16(instrumentIndex.value(instrument)), generator.data() + 2);
                }
                newPgen += generator;
            }
        }
    }
    if (newPhdr.isEmpty())
        return std::nullopt;
    QByteArray end = phdr.record(phdr.count() - 1);
    qToLittleEndian(quint16(newPbag.size() / 4), end.data() + 24);
    newPhdr += end;
    appendLe16(newPbag, quint16(newPgen.size() / 4));
    appendLe16(newPbag, quint16(newPmod.size() / 10));
    newPmod += pmod.record(pmod.count() - 1);
    newPgen += pgen.record(pgen.count() - 1);

    QByteArray newInst, newIbag, newImod, newIgen;
    for (int i : std::as_const(instruments)) {
        const std::optional<Range> bags = bagsOf(inst, i, 20, ibag);
        if (!bags)
            return std::nullopt;
        QByteArray header = inst.record(i);
        qToLittleEndian(quint16(newIbag.size() / 4), header.data() + 20);
        newInst += header;
        for (int bag = bags->first; bag < bags->end; ++bag) {
            const auto items = itemsOf(ibag, bag, igen, imod);
            if (!items)
                return std::nullopt;
            appendLe16(newIbag, quint16(newIgen.size() / 4));
            appendLe16(newIbag, quint16(newImod.size() / 10));
            newImod += imod.bytes.mid(qsizetype(items->second.first) * 10,
                                      qsizetype(items->second.end - items->second.first) * 10);
            newIgen += igen.bytes.mid(qsizetype(items->first.first) * 4,
                                      qsizetype(items->first.end - items->first.first) * 4);
        }
    }
    end = inst.record(inst.count() - 1);
    qToLittleEndian(quint16(newIbag.size() / 4), end.data() + 20);
    newInst += end;
    appendLe16(newIbag, quint16(newIgen.size() / 4));
    appendLe16(newIbag, quint16(newImod.size() / 10));
    newImod += imod.record(imod.count() - 1);
    newIgen += igen.record(igen.count() - 1);

    // The samples are all kept, so the instruments' sample numbers hold.
    const QByteArray presets = QByteArray("pdta") + chunk("phdr", newPhdr) + chunk("pbag", newPbag)
        + chunk("pmod", newPmod) + chunk("pgen", newPgen) + chunk("inst", newInst) + chunk("ibag", newIbag)
        + chunk("imod", newImod) + chunk("igen", newIgen) + chunk("shdr", lists.value("shdr").bytes);
    SoundFontSubset subset;
    subset.path = path;
    subset.keptEnd = presetsAt;
    subset.presets = chunk("LIST", presets);
    subset.head = QByteArray("RIFF");
    appendLe32(subset.head, quint32(subset.size() - 8));
    subset.head += "sfbk";
    return subset;
}

} // namespace common
