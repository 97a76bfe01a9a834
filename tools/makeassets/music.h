#pragma once

// The launcher's tune: a short original piece for flute, piano and bass,
// written as a Standard MIDI File (format 1).

#include <QByteArray>

#include <optional>

namespace makeassets {

QByteArray composeTune();

// Playing time of a Standard MIDI File in seconds, read back from its bytes
// (ticks to the last event, through the file's tempo map); nullopt when the
// bytes are not a file this reader understands.
std::optional<double> midiSeconds(const QByteArray &smf);

} // namespace makeassets
