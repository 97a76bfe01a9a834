#pragma once
// The quiz's record kept in the settings store as it changes: the question
// reached in each level, the sound switch, the start count and the version.
// Each value this copy of the quiz changes reaches the store at once, so a
// hangup, a lost display, a crash or `kill -9` loses nothing of it; and only
// those values, so a second copy of the quiz running at the same time keeps
// what it stored (its progress is not overwritten by an idle copy closed
// after it).

#include "round.h"

#include "common/settingsstore.h"

namespace quendrilo {

class RecordKeeper final
{
public:
    // `asRead` is the record as this copy read it at its start.
    explicit RecordKeeper(const QuizRecord &asRead = {});

    // Writes the values of `record` that differ from what this copy last read
    // or wrote. False when the store could not be written; those values are
    // tried again with the next update.
    bool update(const QuizRecord &record);

    // The store, for the message when a write failed.
    const common::SettingsStore &store() const { return m_store; }

private:
    common::SettingsStore m_store;
    QuizRecord m_known;
};

} // namespace quendrilo
