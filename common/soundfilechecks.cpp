#include "soundfilechecks.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <cmath>

namespace common {

namespace {

// What the audio output can play: WAV and AIFF headers outside these are
// refused before the audio library sees them.
constexpr int kMaxChannels = 8;
constexpr quint32 kMinSampleRate = 1000;
constexpr quint32 kMaxSampleRate = 384000;

// `count` bytes of the file from `at`; empty when the file ends before them.
QByteArray readAt(QIODevice &file, qint64 at, qint64 count)
{
    if (!file.seek(at))
        return {};
    QByteArray bytes = file.read(count);
    return bytes.size() == count ? bytes : QByteArray();
}

// The first 16 bytes of a WAV format chunk describe sound that the output
// can play: 1 to 8 channels, a sample rate a sound card knows, whole-byte
// samples, and a frame (block alignment) of exactly one sample per channel.
bool isPlayableWavFormat(const QByteArray &format)
{
    const quint16 channels = qFromLittleEndian<quint16>(format.constData() + 2);
    const quint32 rate = qFromLittleEndian<quint32>(format.constData() + 4);
    const quint16 blockAlign = qFromLittleEndian<quint16>(format.constData() + 12);
    const quint16 bits = qFromLittleEndian<quint16>(format.constData() + 14);
    const bool wholeBytes = bits == 8 || bits == 16 || bits == 24 || bits == 32 || bits == 64;
    return channels >= 1 && channels <= kMaxChannels && rate >= kMinSampleRate && rate <= kMaxSampleRate
        && wholeBytes && blockAlign == channels * (bits / 8);
}

// A WAV "LIST" chunk's INFO texts (title, artist, album, copyright) as the
// audio library reads them: after each four-letter name, a length that must
// lie inside the chunk, then a text that the library copies up to its NUL,
// which must lie inside the chunk as well.
bool isWellFormedInfoList(const QByteArray &list)
{
    const qsizetype size = list.size();
    if (size < 4)
        return false; // the library compares its first four bytes
    if (!list.startsWith("INFO"))
        return true;
    static const QByteArrayList names = {"INAM", "IART", "IALB", "BCPR"};
    for (qsizetype i = 4; i < size - 4;) {
        if (!names.contains(list.mid(i, 4))) {
            ++i;
            continue;
        }
        if (i + 8 > size)
            return false;
        const quint32 length = qFromLittleEndian<quint32>(list.constData() + i + 4);
        if (length > quint32(size)) {
            i += 4; // the library passes over the name only
            continue;
        }
        i += 8;
        if (list.indexOf('\0', i) < 0)
            return false;
        i += length;
    }
    return true;
}

// An AIFF sample rate: an 80-bit extended-precision number (sign and
// exponent, then a 64-bit mantissa with its integer bit).
double extendedPrecision(const char *bytes)
{
    const int exponent = (quint8(bytes[0]) & 0x7F) << 8 | quint8(bytes[1]);
    const double magnitude = std::ldexp(double(qFromBigEndian<quint64>(bytes + 2)), exponent - 16383 - 63);
    return quint8(bytes[0]) & 0x80 ? -magnitude : magnitude;
}

} // namespace

SoundFileKind soundFileKind(const QString &path, const QByteArray &head)
{
    if (head.startsWith("MThd"))
        return SoundFileKind::Midi;
    const QString extension = QFileInfo(path).suffix();
    for (const char *midi : {"mid", "midi", "kar"}) {
        if (extension.compare(QLatin1String(midi), Qt::CaseInsensitive) == 0)
            return SoundFileKind::Midi;
    }
    if (head.startsWith("RIFF") || head.startsWith("WAVE"))
        return SoundFileKind::Wav;
    if (head.startsWith("FORM"))
        return SoundFileKind::Aiff;
    return SoundFileKind::Other;
}

bool isWellFormedWav(QIODevice &file)
{
    // The audio library takes a WAV file's header on trust: no channels make
    // it divide by zero, and a sampler loop table or an INFO text that runs
    // past its chunk is read past its end. So the chunks are walked the way
    // the library walks them (one after the other, up to a chunk of length 0
    // or the end of the file) and every chunk it interprets is checked.
    const qint64 size = file.size();
    const QByteArray head = readAt(file, 0, 12);
    if (!head.startsWith("RIFF") && !head.startsWith("WAVE"))
        return false;
    bool format = false;
    bool data = false;
    for (qint64 at = 12; at + 8 <= size;) {
        const QByteArray chunk = readAt(file, at, 8);
        if (chunk.isEmpty())
            break;
        const quint32 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (length == 0)
            break;
        const qint64 body = at + 8;
        const bool inside = body + qint64(length) <= size;
        if (chunk.startsWith("fmt ")) {
            if (!inside || length < 16 || !isPlayableWavFormat(readAt(file, body, 16)))
                return false;
            format = true;
        } else if (chunk.startsWith("data")) {
            data = true; // a cut-off data chunk plays as far as it goes
        } else if (chunk.startsWith("smpl") || chunk.startsWith("LIST") || chunk.startsWith("id3 ")) {
            // Chunks the library reads whole: inside the file (it would
            // otherwise take the memory its length asks for first).
            if (!inside)
                return false;
            if (chunk.startsWith("smpl")) {
                // A 36-byte header (the loop count at 28), then 24 bytes a loop.
                const QByteArray count = length >= 36 ? readAt(file, body + 28, 4) : QByteArray();
                if (count.isEmpty() || qFromLittleEndian<quint32>(count.constData()) > (length - 36) / 24)
                    return false;
            } else if (chunk.startsWith("LIST") && !isWellFormedInfoList(readAt(file, body, length))) {
                return false;
            }
        }
        at = body + length;
    }
    return format && data;
}

bool isWellFormedAiff(QIODevice &file)
{
    // The library also reads AIFF files behind a WAV name, divides by their
    // channel count as well, and sizes its buffers by their sample rate.
    const qint64 size = file.size();
    const QByteArray head = readAt(file, 0, 12);
    if (!head.startsWith("FORM") || (head.mid(8) != "AIFF" && head.mid(8) != "AIFC"))
        return false;
    bool description = false;
    bool sound = false;
    for (qint64 at = 12; at + 8 <= size;) {
        const QByteArray chunk = readAt(file, at, 8);
        if (chunk.isEmpty())
            break;
        const quint32 length = qFromBigEndian<quint32>(chunk.constData() + 4);
        const qint64 body = at + 8;
        if (chunk.startsWith("COMM")) {
            const QByteArray fields = length >= 18 && body + 18 <= size ? readAt(file, body, 18) : QByteArray();
            if (fields.isEmpty())
                return false;
            const quint16 channels = qFromBigEndian<quint16>(fields.constData());
            const quint16 bits = qFromBigEndian<quint16>(fields.constData() + 6);
            const double rate = extendedPrecision(fields.constData() + 8);
            if (channels < 1 || channels > kMaxChannels
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32 && bits != 64)
                || !(rate >= kMinSampleRate && rate <= kMaxSampleRate))
                return false;
            description = true;
        } else if (chunk.startsWith("SSND")) {
            sound = true;
        }
        at = body + length + (length & 1); // chunks are padded to an even size
    }
    return description && sound;
}

// A Standard MIDI File's chunks are where they say they are: a header chunk
// of at least six bytes, then chunks whose lengths stay inside the file.
bool isWellFormedMidi(const QByteArray &bytes)
{
    auto be32 = [&bytes](qsizetype at) {
        return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16
            | quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3]));
    };
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || be32(4) < 6)
        return false;
    const int tracks = quint8(bytes[10]) << 8 | quint8(bytes[11]);
    qsizetype at = 8 + be32(4);
    int found = 0;
    while (at + 8 <= bytes.size()) {
        const quint32 length = be32(at + 4);
        if (at + 8 + qsizetype(length) > bytes.size())
            return false;
        if (bytes.mid(at, 4) == "MTrk")
            ++found;
        at += 8 + length;
    }
    return found >= 1 && found >= tracks;
}

} // namespace common
