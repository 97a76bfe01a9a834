#pragma once
// Small sound files built in the test: a sine-wave WAV and a short MIDI tune.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>

namespace fixtures {

inline QByteArray sineWav(double seconds, double frequency = 440.0, int rate = 22050)
{
    const int frames = int(seconds * rate);
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const auto sample = qint16(12000 * std::sin(2 * M_PI * frequency * i / rate));
        qToLittleEndian(sample, pcm.data() + 2 * i);
    }
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);            // PCM
    u16(1);            // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    return wav;
}

// A format-0 Standard MIDI File: a piano playing a few long notes.
inline QByteArray shortMidi()
{
    QByteArray track;
    auto event = [&track](std::initializer_list<int> bytes) {
        for (int b : bytes)
            track.append(char(b));
    };
    event({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}); // 120 bpm
    event({0x00, 0xC0, 0x00});                         // piano
    const int notes[] = {60, 64, 67, 72};
    for (int note : notes) {
        event({0x00, 0x90, note, 100});
        event({0x83, 0x60, 0x80, note, 0}); // 480 ticks later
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

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
