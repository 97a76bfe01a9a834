#pragma once

// The suite's short sound effects, synthesised from sine partials, noise and
// envelopes, written as 16-bit mono PCM WAV files.

#include <QString>

#include <vector>

namespace makeassets {

constexpr int kSampleRate = 44100;

std::vector<double> synthClick();   // CLICK.WAV: crisp tick, ~90 ms
std::vector<double> synthBlip();    // GS1.WAV: soft two-note blip, ~260 ms
std::vector<double> synthChime();   // PINPON.WAV: two-tone chime, high then low, ~0.8 s
std::vector<double> synthBuzz();    // PASS.WAV: low buzz, ~0.5 s
std::vector<double> synthCatch();   // catch.WAV: rising arpeggio, ~0.6 s

// Fades both ends, scales the peak to -3 dBFS and writes the file.
void writeWave(const QString &path, std::vector<double> samples);

} // namespace makeassets
