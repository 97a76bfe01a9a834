/*
 * Synthesises each sound effect as a buffer of samples at kSampleRate and turns any such buffer
 * into a WAV file. Each synth function starts from a silence buffer whose length fixes the sound's
 * duration, then mixes in decaying partials, filtered noise or band-limited saws. writeWave takes
 * any of these buffers, fades both ends, normalises the peak, packs 16-bit mono PCM behind a RIFF
 * header and writes it, ending the process with code 1 if the write fails.
 */
#include "sounds.h"

#include "canvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace makeassets {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPeak = 0.70794578; // -3 dBFS

std::vector<double> silence(double seconds)
{
    // Rounds to the nearest sample, e.g. 0.09 s × 44100 + 0.5 gives 3969 samples.
    return std::vector<double>(static_cast<std::size_t>(seconds * kSampleRate + 0.5), 0.0);
}

struct Partial
{
    double ratio;     // of the note's frequency
    double level;
    double decay;     // time constant in seconds
};

// Adds a struck note (sharp attack, exponential decay per partial).
void addNote(std::vector<double> &out, double start, double frequency, double level,
             std::initializer_list<Partial> partials, double attack = 0.004)
{
    // The start time truncates to a sample index; a start past the end adds nothing.
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    // Each note rings to the end of the buffer; the buffer length is its only cutoff.
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / kSampleRate;
        // Linear rise over `attack`: the default 4 ms spans about 176 samples.
        const double rise = std::min(1.0, t / attack);
        double v = 0;
        for (const Partial &p : partials)
            v += p.level * std::exp(-t / p.decay) * std::sin(kTwoPi * frequency * p.ratio * t);
        // Notes sum, so overlapping notes may exceed 1; writeWave's normalisation rescales the
        // result.
        out[i] += level * rise * v;
    }
}

} // namespace

std::vector<double> synthClick()
{
    std::vector<double> out = silence(0.09);
    // A fixed seed, so the noise is not reseeded per run.
    Rng rng(101);
    double low = 0; // one-pole filter state, to take the hiss out of the noise
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double noise = rng.range(-1, 1);
        // One-pole low-pass with coefficient 0.45, smoothing the white noise.
        low += 0.45 * (noise - low);
        out[i] = 0.55 * low * std::exp(-t / 0.0035)
            + 0.5 * std::sin(kTwoPi * 2350 * t) * std::exp(-t / 0.010)
            + 0.35 * std::sin(kTwoPi * 1180 * t) * std::exp(-t / 0.016)
            + 0.3 * std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.014);
    }
    return out;
}

std::vector<double> synthBlip()
{
    std::vector<double> out = silence(0.26);
    const std::initializer_list<Partial> soft = {{1, 1, 0.07}, {2, 0.12, 0.03}, {3, 0.04, 0.02}};
    addNote(out, 0.0, 659.26, 0.9, soft, 0.010);  // E5
    addNote(out, 0.10, 987.77, 0.8, soft, 0.010); // B5
    return out;
}

std::vector<double> synthChime()
{
    std::vector<double> out = silence(0.80);
    // A bell: the fundamental, a bright inharmonic partial and a soft octave.
    const std::initializer_list<Partial> bell = {{1, 1, 0.32}, {2.76, 0.28, 0.12}, {2, 0.18, 0.2},
                                                 {5.4, 0.06, 0.05}};
    addNote(out, 0.0, 1318.51, 0.9, bell);  // E6
    addNote(out, 0.30, 1046.50, 1.0, bell); // C6
    return out;
}

std::vector<double> synthBuzz()
{
    std::vector<double> out = silence(0.50);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        double v = 0;
        // Two slightly detuned band-limited saws beat against each other.
        for (double f : {110.0, 114.5}) {
            // Pitch falls by 4 % per second, e.g. 110 Hz reaches 107.8 Hz at 0.5 s.
            const double bend = f * (1 - 0.04 * t);
            // At these pitches, 24 × 114.5 Hz is 2748 Hz, so the 24-harmonic cap ends the loop
            // before the 6000 Hz limit.
            for (int k = 1; k <= 24 && k * bend < 6000; ++k)
                v += std::sin(kTwoPi * bend * k * t) / k;
        }
        // A 20 ms rise times a fall over the last 90 ms; at t = 0.45 s the fall factor is 0.05 /
        // 0.09 ≈ 0.56.
        const double envelope = std::min(1.0, t / 0.02) * std::min(1.0, (0.5 - t) / 0.09);
        out[i] = v * envelope;
    }
    return out;
}

std::vector<double> synthCatch()
{
    std::vector<double> out = silence(0.62);
    const std::initializer_list<Partial> pluck = {{1, 1, 0.16}, {2, 0.3, 0.08}, {3, 0.1, 0.05}};
    const double notes[] = {783.99, 1046.50, 1318.51}; // G5 C6 E6
    for (int i = 0; i < 3; ++i)
        addNote(out, i * 0.075, notes[i], 0.75, pluck);
    // Starts at 0.225 s, one 75 ms step after the third arpeggio note.
    addNote(out, 0.225, 1567.98, 0.9, {{1, 1, 0.26}, {2, 0.25, 0.12}, {3, 0.08, 0.06}}); // G6, held
    return out;
}

void writeWave(const QString &path, std::vector<double> samples)
{
    // Short fades so neither end clicks.
    const std::size_t in = kSampleRate / 2000;  // 0.5 ms: keeps the attack crisp
    // 5 ms for the shortest sounds, up to 60 ms for the ringing ones.
    const std::size_t out = std::clamp<std::size_t>(samples.size() / 10, kSampleRate / 200, kSampleRate * 6 / 100);
    for (std::size_t i = 0; i < in && i < samples.size(); ++i)
        samples[i] *= double(i) / in;
    for (std::size_t i = 0; i < out && i < samples.size(); ++i)
        samples[samples.size() - 1 - i] *= double(i) / out;

    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // A silent buffer gets gain 0 instead of a division by zero.
    const double gain = peak > 0 ? kPeak / peak : 0;

    QByteArray data;
    data.reserve(int(samples.size() * 2));
    for (double s : samples) {
        const auto v = static_cast<qint16>(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767));
        // Low byte first: WAV samples are little-endian.
        data.append(char(v & 0xff));
        data.append(char((v >> 8) & 0xff));
    }

    auto le32 = [](QByteArray &b, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    auto le16 = [](QByteArray &b, quint16 v) {
        b.append(char(v & 0xff));
        b.append(char(v >> 8));
    };
    QByteArray file("RIFF");
    // Counts the 36 header bytes after this field plus the sample data.
    le32(file, quint32(36 + data.size()));
    file.append("WAVEfmt ");
    le32(file, 16);
    le16(file, 1); // PCM
    le16(file, 1); // mono
    le32(file, kSampleRate);
    // Byte rate is the sample rate times 2 bytes per mono sample; 2 and 16 below are block align
    // and bits per sample.
    le32(file, kSampleRate * 2);
    le16(file, 2);
    le16(file, 16);
    file.append("data");
    le32(file, quint32(data.size()));
    file.append(data);

    // Creates any missing parent folders first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace makeassets
