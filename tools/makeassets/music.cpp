/*
 * Composes the launcher tune as timed note events and serialises it to Standard MIDI File bytes;
 * it also reads such bytes back to measure their playing time. composeTune fills four Track
 * objects from the kMelody and kHarmony tables: a conductor with name, time, key and tempo meta
 * events, then flute, piano and bass on channels 0, 1 and 2. Each Track collects Events with
 * absolute ticks and only in chunk() sorts them and turns them into delta-timed bytes. midiSeconds
 * parses a file's tracks on its own terms, gathering tempo changes and the latest end tick, and
 * converts ticks to seconds.
 */
#include "music.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace makeassets {

namespace {

// At 480 ticks per quarter, an eighth is 240 ticks and a 4/4 bar is 1920; every time in the tune
// is a multiple of these.
constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kBar = 8 * kEighth;
// Becomes the tempo meta event as 60,000,000 / 108 = 555,555 microseconds per quarter; integer
// division drops the fraction.
constexpr int kBeatsPerMinute = 108;

// Melody: MIDI pitch (0 = rest) and length in eighths, 16 bars of 4/4 in C major.
struct Note
{
    int pitch;
    int eighths;
};
// Each bar's lengths sum to 8 eighths, which keeps bar boundaries in step with kHarmony. A bar
// summing to more or less shifts the melody against the chords from then on.
constexpr Note kMelody[] = {
    {67, 2}, {72, 2}, {76, 3}, {74, 1},          // 1  C
    {72, 2}, {69, 2}, {76, 4},                   // 2  Am
    {77, 2}, {76, 1}, {74, 1}, {72, 2}, {69, 2}, // 3  F
    {71, 2}, {74, 2}, {79, 4},                   // 4  G
    {76, 2}, {79, 2}, {84, 3}, {83, 1},          // 5  C
    {81, 2}, {76, 2}, {72, 4},                   // 6  Am
    {74, 2}, {77, 2}, {71, 2}, {74, 2},          // 7  Dm G
    {72, 6}, {0, 2},                             // 8  C
    {81, 2}, {81, 1}, {79, 1}, {77, 2}, {81, 2}, // 9  F
    {79, 3}, {76, 1}, {72, 4},                   // 10 C
    {77, 2}, {76, 1}, {74, 1}, {69, 2}, {74, 2}, // 11 Dm
    {71, 2}, {74, 2}, {79, 2}, {77, 2},          // 12 G7
    {76, 3}, {77, 1}, {79, 2}, {76, 2},          // 13 C
    {81, 2}, {79, 1}, {76, 1}, {72, 4},          // 14 Am
    {77, 2}, {81, 2}, {74, 2}, {71, 2},          // 15 F G
    {72, 8},                                     // 16 C
};

struct Chord
{
    std::array<int, 3> voicing; // piano, close position around middle C
    int root;                   // bass
    // Used only when both halves of a bar share a root, so the bass moves from root to this note
    // instead of repeating it.
    int fifth;                  // bass, second half of a bar that keeps its chord
};
constexpr Chord kC{{60, 64, 67}, 36, 43};
constexpr Chord kAm{{57, 60, 64}, 33, 40};
constexpr Chord kF{{57, 60, 65}, 41, 36};
constexpr Chord kG{{55, 59, 62}, 43, 38};
constexpr Chord kG7{{55, 59, 65}, 43, 38};
constexpr Chord kDm{{57, 62, 65}, 38, 45};

// Two chords per bar (first and second half).
constexpr std::array<std::array<Chord, 2>, 16> kHarmony = {{
    {kC, kC}, {kAm, kAm}, {kF, kF}, {kG, kG}, {kC, kC}, {kAm, kAm}, {kDm, kG}, {kC, kC},
    {kF, kF}, {kC, kC}, {kDm, kDm}, {kG7, kG7}, {kC, kC}, {kAm, kAm}, {kF, kG}, {kC, kC},
}};

struct Event
{
    int tick;
    // chunk sorts by tick, then by this number. A note ending and a note starting on the same tick
    // are therefore written off before on, so the new note is not cut. Meta and setUp events use 0
    // so they precede any note at tick 0.
    int order; // set-up first, then note-offs, then note-ons at the same tick
    QByteArray bytes;
};

class Track final
{
public:
    // The length goes out as one byte, which reads as a single variable-length number only for
    // sizes below 128. The data passed here is at most 9 bytes.
    void meta(int tick, quint8 type, const QByteArray &data)
    {
        QByteArray b;
        b.append(char(0xff));
        b.append(char(type));
        b.append(char(data.size()));
        b.append(data);
        m_events.push_back({tick, 0, b});
    }
    // A negative b writes a two-byte message, as the program change in setUp needs; b from 0 to
    // 255 makes it three bytes.
    void channelEvent(int tick, int order, quint8 status, quint8 a, qint16 b = -1)
    {
        QByteArray bytes;
        bytes.append(char(status));
        bytes.append(char(a));
        if (b >= 0)
            bytes.append(char(b));
        m_events.push_back({tick, order, bytes});
    }
    // All four events sit at tick 0 with order 0. The stable sort keeps them in this sequence:
    // program first, then the three controllers paired with volume, pan and reverb.
    void setUp(int channel, int program, int volume, int pan, int reverb)
    {
        channelEvent(0, 0, quint8(0xC0 | channel), quint8(program));
        channelEvent(0, 0, quint8(0xB0 | channel), 7, qint16(volume));
        channelEvent(0, 0, quint8(0xB0 | channel), 10, qint16(pan));
        channelEvent(0, 0, quint8(0xB0 | channel), 91, qint16(reverb));
    }
    // Writes a note-on at tick with order 2 and a velocity-0 note-off at tick + length with order
    // 1.
    void note(int channel, int tick, int length, int pitch, int velocity)
    {
        channelEvent(tick, 2, quint8(0x90 | channel), quint8(pitch), qint16(velocity));
        channelEvent(tick + length, 1, quint8(0x80 | channel), quint8(pitch), 0);
    }

    QByteArray chunk(int endTick)
    {
        // Sorts m_events in place. The sort is stable, so events with equal tick and order stay in
        // the order they were added.
        std::stable_sort(m_events.begin(), m_events.end(), [](const Event &a, const Event &b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        QByteArray body;
        int now = 0;
        // Writes the gap since the previous event as a variable-length number: seven bits per
        // byte, most significant first, with the top bit set on all but the last. For example, 480
        // = 3 × 128 + 96 becomes 0x83 0x60.
        auto delta = [&](int tick) {
            quint32 v = quint32(tick - now);
            now = tick;
            QByteArray vlq;
            vlq.prepend(char(v & 0x7f));
            while (v >>= 7)
                vlq.prepend(char(0x80 | (v & 0x7f)));
            body.append(vlq);
        };
        for (const Event &e : m_events) {
            delta(e.tick);
            body.append(e.bytes);
        }
        // The end-of-track event goes at endTick, or at the last event if that is later. All four
        // tracks thus end together, and the file's length includes the short tail.
        delta(std::max(endTick, now));
        body.append("\xff\x2f\x00", 3); // end of track

        QByteArray out("MTrk");
        // The chunk length is the body's size as four big-endian bytes.
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(char((body.size() >> shift) & 0xff));
        out.append(body);
        return out;
    }

private:
    std::vector<Event> m_events;
};

// Writes the low `bytes` bytes of v, most significant first: be(6, 4) is 00 00 00 06.
QByteArray be(quint32 v, int bytes)
{
    QByteArray b;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        b.append(char((v >> shift) & 0xff));
    return b;
}

} // namespace

QByteArray composeTune()
{
    // 16 × 1920 + 240 = 30960 ticks.
    const int endTick = 16 * kBar + kEighth; // a short breath after the last chord

    Track conductor;
    conductor.meta(0, 0x03, "Tollimark");
    conductor.meta(0, 0x58, QByteArray("\x04\x02\x18\x08", 4));                // 4/4
    conductor.meta(0, 0x59, QByteArray("\x00\x00", 2));                        // C major
    conductor.meta(0, 0x51, be(60'000'000 / kBeatsPerMinute, 3));              // tempo

    Track melody;
    melody.meta(0, 0x03, "Flute");
    melody.setUp(0, 73, 104, 64, 50);
    int tick = 0;
    for (const Note &n : kMelody) {
        const int length = n.eighths * kEighth;
        if (n.pitch != 0)
            melody.note(0, tick, length * 15 / 16, n.pitch, 92);
        tick += length;
    }

    Track piano;
    piano.meta(0, 0x03, "Piano");
    piano.setUp(1, 0, 78, 44, 40);
    Track bass;
    bass.meta(0, 0x03, "Bass");
    bass.setUp(2, 32, 96, 76, 30);
    for (int bar = 0; bar < 16; ++bar) {
        // The last bar holds one chord for the whole bar instead of the broken pattern, and its
        // second half adds nothing.
        const bool last = bar == 15;
        for (int half = 0; half < 2; ++half) {
            const Chord &c = kHarmony[std::size_t(bar)][std::size_t(half)];
            // Half 1 starts four eighths, 960 ticks, into the bar.
            const int start = bar * kBar + half * 4 * kEighth;
            if (last) {
                if (half == 0) {
                    for (int p : c.voicing)
                        piano.note(1, start, kBar, p, 60);
                    bass.note(2, start, kBar, c.root, 84);
                }
                continue;
            }
            // Broken chord in eighths: low, middle, high, middle.
            const int pattern[] = {0, 1, 2, 1};
            for (int i = 0; i < 4; ++i)
                piano.note(1, start + i * kEighth, kEighth, c.voicing[std::size_t(pattern[i])], i == 0 ? 62 : 50);
            // Compares roots, so bar 1 (C, C) plays 36 then 43, while bar 7 (Dm, G) plays 38 then
            // G's root 43.
            const bool sameChord = half == 1 && kHarmony[std::size_t(bar)][0].root == c.root;
            // Lasts 940 of the half bar's 960 ticks, leaving a 20-tick gap before the next bass
            // note.
            bass.note(2, start, 4 * kEighth - 20, sameChord ? c.fifth : c.root, 80);
        }
    }

    // Header chunk: a six-byte body, format 1, four tracks and 480 ticks per quarter, followed by
    // the track chunks in that order.
    QByteArray file("MThd");
    file.append(be(6, 4));
    file.append(be(1, 2)); // format 1
    file.append(be(4, 2)); // tracks
    file.append(be(kTicksPerQuarter, 2));
    file.append(conductor.chunk(endTick));
    file.append(melody.chunk(endTick));
    file.append(piano.chunk(endTick));
    file.append(bass.chunk(endTick));
    return file;
}

std::optional<double> midiSeconds(const QByteArray &smf)
{
    // Reads bytes as unsigned so the shifts below build big-endian values.
    auto u8 = [&](qsizetype i) { return quint8(smf.at(i)); };
    if (smf.size() < 14 || !smf.startsWith("MThd"))
        return std::nullopt;
    // Bytes 10–11 give the track count and bytes 12–13 the division, both big-endian.
    const int tracks = u8(10) << 8 | u8(11);
    const int division = u8(12) << 8 | u8(13);
    if (division & 0x8000)
        return std::nullopt; // time-code division: not used here

    std::vector<std::pair<long, quint32>> tempos; // tick, microseconds per quarter
    long lastTick = 0;
    qsizetype pos = 14;
    // Each track's length field locates the next track; a track whose end passes the file's size
    // makes the result nullopt.
    for (int t = 0; t < tracks; ++t) {
        if (pos + 8 > smf.size() || smf.mid(pos, 4) != "MTrk")
            return std::nullopt;
        const qsizetype length = qsizetype(u8(pos + 4)) << 24 | u8(pos + 5) << 16 | u8(pos + 6) << 8 | u8(pos + 7);
        qsizetype i = pos + 8;
        const qsizetype end = i + length;
        if (end > smf.size())
            return std::nullopt;
        long tick = 0;
        quint8 running = 0;
        auto vlq = [&]() {
            quint32 v = 0;
            quint8 b;
            do {
                b = u8(i++);
                v = (v << 7) | (b & 0x7f);
            } while ((b & 0x80) && i < end);
            return v;
        };
        // A byte below 0x80 is data, so the previous channel status applies and i stays put. Tempo
        // meta events (type 0x51, three bytes) are kept with their tick. System-exclusive bodies
        // are skipped by their length. Channel messages skip one data byte for the two kinds that
        // carry one, and two for the rest.
        while (i < end) {
            tick += long(vlq());
            quint8 status = u8(i);
            if (status & 0x80)
                ++i;
            else
                status = running;
            if (status == 0xff) {
                const quint8 type = u8(i++);
                const quint32 len = vlq();
                if (type == 0x51 && len == 3)
                    tempos.emplace_back(tick, quint32(u8(i)) << 16 | u8(i + 1) << 8 | u8(i + 2));
                i += len;
            } else if (status == 0xf0 || status == 0xf7) {
                i += vlq();
            } else {
                running = status;
                const int kind = status & 0xf0;
                i += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            }
        }
        // Tracks play in parallel, so the file's length is the latest end tick among them, not
        // their sum.
        lastTick = std::max(lastTick, tick);
        pos = end;
    }

    // Merges tempo changes from all tracks by tick; each span between changes is converted at the
    // tempo in force over it.
    std::stable_sort(tempos.begin(), tempos.end());
    double seconds = 0;
    long at = 0;
    quint32 tempo = 500000; // the format's default, 120 beats a minute
    for (const auto &[tick, value] : tempos) {
        // Tempo changes after the last event do not affect playing time.
        if (tick > lastTick)
            break;
        seconds += double(tick - at) * tempo / 1e6 / division;
        at = tick;
        tempo = value;
    }
    // For the composed tune, the change at tick 0 adds nothing in the loop. This last step then
    // adds 30960 × 555555 / 1e6 / 480 ≈ 35.8 s.
    seconds += double(lastTick - at) * tempo / 1e6 / division;
    return seconds;
}

} // namespace makeassets
