#pragma once
// Small sound files built in the test: WAV and AIFF files with any header
// (the damaged ones that once ended the program among them), a sine-wave
// WAV and a short MIDI tune; and the loudest sample the disk audio output
// wrote.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdlib>

namespace fixtures {

// A RIFF chunk: its four-letter type, its length and its bytes.
inline QByteArray riffChunk(const char *type, const QByteArray &body, qint64 length = -1)
{
    char size[4];
    qToLittleEndian(quint32(length < 0 ? body.size() : length), size);
    return QByteArray(type, 4) + QByteArray(size, 4) + body;
}

// The fields of a WAV format chunk.
struct WavFormat
{
    quint16 format = 1; // PCM
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 blockAlign = 2;
    quint16 bits = 16;
};

inline QByteArray wavFormatChunk(const WavFormat &f)
{
    QByteArray body(16, Qt::Uninitialized);
    qToLittleEndian(f.format, body.data());
    qToLittleEndian(f.channels, body.data() + 2);
    qToLittleEndian(f.rate, body.data() + 4);
    qToLittleEndian(quint32(f.rate * f.blockAlign), body.data() + 8);
    qToLittleEndian(f.blockAlign, body.data() + 12);
    qToLittleEndian(f.bits, body.data() + 14);
    return riffChunk("fmt ", body);
}

// A WAV file of the given chunks after the RIFF/WAVE header.
inline QByteArray wavFile(const QByteArray &chunks)
{
    char size[4];
    qToLittleEndian(quint32(4 + chunks.size()), size);
    return QByteArray("RIFF") + QByteArray(size, 4) + QByteArray("WAVE") + chunks;
}

// A plain WAV: the format chunk, then the samples.
inline QByteArray wavFile(const WavFormat &format, const QByteArray &samples)
{
    return wavFile(wavFormatChunk(format) + riffChunk("data", samples));
}

// A sampler chunk with `loops` loops counted and `present` of them there.
inline QByteArray samplerChunk(quint32 loops, int present)
{
    QByteArray body(36 + 24 * present, '\0');
    qToLittleEndian(loops, body.data() + 28);
    return riffChunk("smpl", body);
}

// An AIFF file (big-endian) with one COMM and one SSND chunk; `gap` is an
// odd-length chunk before them, padded to an even size.
inline QByteArray aiffFile(quint16 channels, quint16 bits, bool withSound = true, bool gap = false,
                           const QByteArray &rate = QByteArray("\x40\x0D\xAC\x44\0\0\0\0\0\0", 10)) // 22050 Hz
{
    auto chunk = [](const char *type, const QByteArray &body) {
        char size[4];
        qToBigEndian(quint32(body.size()), size);
        const QByteArray padding = body.size() % 2 ? QByteArray(1, '\0') : QByteArray();
        return QByteArray(type, 4) + QByteArray(size, 4) + body + padding;
    };
    QByteArray comm(18, '\0');
    qToBigEndian(channels, comm.data());
    qToBigEndian(quint32(4), comm.data() + 2);
    qToBigEndian(bits, comm.data() + 6);
    comm.replace(8, 10, rate); // an 80-bit number
    QByteArray chunks = gap ? chunk("NAME", "odd") : QByteArray();
    chunks += chunk("COMM", comm);
    if (withSound)
        chunks += chunk("SSND", QByteArray(16, '\x01'));
    char size[4];
    qToBigEndian(quint32(4 + chunks.size()), size);
    return QByteArray("FORM") + QByteArray(size, 4) + QByteArray("AIFF") + chunks;
}

// The 44-byte header that says "no channels", with a short data chunk:
// once it ended the program inside the audio library (division by zero).
inline QByteArray zeroChannelWav()
{
    return wavFile(WavFormat{.channels = 0}, QByteArray(8, '\x10'));
}

inline QByteArray sineWav(double seconds, double frequency = 440.0, int rate = 22050)
{
    const int frames = int(seconds * rate);
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto sample = qint16(12000 * std::sin(2 * M_PI * frequency * i / rate));
        qToLittleEndian(sample, pcm.data() + 2 * i);
    }
    return wavFile(WavFormat{.rate = quint32(rate)}, pcm);
}

// A format-0 Standard MIDI File: a piano playing four long notes (two
// seconds), `rounds` times over.
inline QByteArray shortMidi(int rounds = 1)
{
    QByteArray track;
    auto event = [&track](std::initializer_list<int> bytes) {
        for (int b : bytes)
            track.append(char(b));
    };
    event({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}); // 120 bpm
    event({0x00, 0xC0, 0x00});                         // piano
    const int notes[] = {60, 64, 67, 72};
    for (int round = 0; round < rounds; ++round) {
        for (int note : notes) {
            event({0x00, 0x90, note, 100});
            event({0x83, 0x60, 0x80, note, 0}); // 480 ticks later
        }
    }
    event({0x00, 0xFF, 0x2F, 0x00});
    QByteArray midi("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14);
    midi.append("MTrk");
    char len[4];
    qToBigEndian(quint32(track.size()), len);
    midi.append(len, 4);
    midi.append(track);
    return midi;
}

// The largest sample magnitude in what SDL's disk audio driver wrote to
// `raw` (signed 16-bit samples) after `offset`; -1 when there is no such file.
inline int peakAfter(const QString &raw, qint64 offset)
{
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset & ~qint64(3)))
        return -1;
    const QByteArray data = file.readAll();
    int peak = 0;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        peak = qMax(peak, std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))));
    return peak;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
