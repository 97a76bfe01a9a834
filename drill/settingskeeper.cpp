#include "settingskeeper.h"

#include <QList>
#include <QPair>

#include <utility>

namespace brenquist {

SettingsKeeper::SettingsKeeper(QObject *parent)
    : QObject(parent)
{
}

const DrillSettings &SettingsKeeper::settings(Copy copy) const
{
    return copy == Copy::Drill ? m_drill : m_settingsWindow;
}

DrillSettings &SettingsKeeper::copyOf(Copy copy)
{
    return copy == Copy::Drill ? m_drill : m_settingsWindow;
}

namespace {

const QString kSection = QLatin1String(kSettingsSection);

} // namespace

SettingsKeeper::Changes &SettingsKeeper::changesOf(Copy copy)
{
    return copy == Copy::Drill ? m_drillChanges : m_settingsWindowChanges;
}

bool SettingsKeeper::changedByOther(Copy copy, int key) const
{
    const Changes &other = copy == Copy::Drill ? m_settingsWindowChanges : m_drillChanges;
    return other.at(std::size_t(key - 1));
}

bool SettingsKeeper::changedByAny(int key) const
{
    return m_drillChanges.at(std::size_t(key - 1)) || m_settingsWindowChanges.at(std::size_t(key - 1));
}

void SettingsKeeper::reload(Copy copy)
{
    // What the windows have kept: the file, but for the values a copy
    // changed ahead of its window's keeping them, the values they replaced.
    // The copy's own changes give way, in the file too.
    DrillSettings stored = readStoredDrillValues(m_store);
    Changes &changes = changesOf(copy);
    for (int key = 1; key <= kSettingKeys; ++key) {
        const bool mine = std::exchange(changes.at(std::size_t(key - 1)), false);
        if (mine && !changedByOther(copy, key))
            m_store.writeInt(kSection, QString::number(key), settingByKey(m_kept, key));
        if (mine || changedByOther(copy, key))
            settingByKey(stored, key) = settingByKey(m_kept, key);
    }
    copyOf(copy) = settingsFromStored(stored);
    emit settingsChanged(copy);
}

bool SettingsKeeper::set(Copy copy, int key, int value)
{
    qint16 &setting = settingByKey(copyOf(copy), key);
    if (setting == value)
        return true;
    if (!changedByAny(key))
        settingByKey(m_kept, key) = settingByKey(readStoredDrillValues(m_store), key);
    changesOf(copy).at(std::size_t(key - 1)) = true;
    setting = qint16(value);
    emit settingsChanged(copy);
    return m_store.writeInt(kSection, QString::number(key), value);
}

bool SettingsKeeper::setMaxNumber(Copy copy, int value)
{
    return set(copy, 1, value);
}

bool SettingsKeeper::setProblemCount(Copy copy, int value)
{
    return set(copy, 2, value);
}

bool SettingsKeeper::setDisplayTime(Copy copy, int value)
{
    return set(copy, 3, value);
}

bool SettingsKeeper::save(Copy copy)
{
    // The copy's changes are kept now. A value the store lacks (a first run,
    // a value no option stands for) is written as the window showed it;
    // every other value is left to whichever copy of the drill stored it.
    const DrillSettings stored = readStoredDrillValues(m_store);
    const DrillSettings storedSettings = settingsFromStored(stored);
    const DrillSettings &mine = settings(copy);
    Changes &changes = changesOf(copy);
    QList<QPair<QString, int>> writes;
    for (int key = 1; key <= kSettingKeys; ++key) {
        const bool changed = std::exchange(changes.at(std::size_t(key - 1)), false);
        // The other window's choice, not kept yet, gives way to what this
        // window keeps, as when each window wrote its whole copy on closing.
        const bool overridesOther = !changed && changedByOther(copy, key);
        if (changed || overridesOther)
            settingByKey(m_kept, key) = settingByKey(mine, key);
        const bool lacking = !changedByAny(key) && settingByKey(stored, key) != settingByKey(storedSettings, key);
        if (((changed || overridesOther) && settingByKey(stored, key) != settingByKey(mine, key)) || lacking)
            writes.append({QString::number(key), settingByKey(mine, key)});
    }
    return writes.isEmpty() || m_store.writeInts(kSection, writes);
}

bool SettingsKeeper::isProblemCountWithdrawn(int index) const
{
    return m_withdrawn.at(std::size_t(index));
}

void SettingsKeeper::withdrawProblemCount(int index)
{
    setWithdrawn(index, true);
}

void SettingsKeeper::restoreProblemCounts()
{
    for (int i = 0; i < int(m_withdrawn.size()); ++i)
        setWithdrawn(i, false);
}

void SettingsKeeper::setWithdrawn(int index, bool withdrawn)
{
    bool &current = m_withdrawn.at(std::size_t(index));
    if (current == withdrawn)
        return;
    current = withdrawn;
    emit problemCountWithdrawn(index, withdrawn);
}

} // namespace brenquist
