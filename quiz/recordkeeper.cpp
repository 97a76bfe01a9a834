/*
 * Writes to the settings store only the record values that differ from this copy's last known
 * record, split into the two sections by key, and takes on as known only the values of sections
 * whose write succeeded.
 */
#include "recordkeeper.h"

#include <QList>
#include <QPair>

namespace quendrilo {

RecordKeeper::RecordKeeper(const QuizRecord &asRead)
    : m_known(asRead)
{
}

bool RecordKeeper::update(const QuizRecord &record)
{
    QList<QPair<QString, int>> first;
    QList<QPair<QString, int>> second;
    for (int key = 1; key <= kRecordKeys; ++key) {
        if (record.byKey(key) != m_known.byKey(key))
            (key <= 4 ? first : second).append({QString::number(key), record.byKey(key)});
    }
    // Both sections are written, the second even when the first fails.
    const bool savedFirst = first.isEmpty() || m_store.writeInts(kRecordSections[0], first);
    const bool savedSecond = second.isEmpty() || m_store.writeInts(kRecordSections[1], second);
    // A failed section's keys keep their old known value, so they still differ and are written
    // again on the next update.
    for (int key = 1; key <= kRecordKeys; ++key) {
        if ((key <= 4 && savedFirst) || (key > 4 && savedSecond))
            m_known.byKey(key) = record.byKey(key);
    }
    return savedFirst && savedSecond;
}

} // namespace quendrilo
