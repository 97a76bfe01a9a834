#include "settingskeeper.h"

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

void SettingsKeeper::reload(Copy copy)
{
    copyOf(copy) = readDrillSettings(m_store);
    emit settingsChanged(copy);
}

void SettingsKeeper::setMaxNumber(Copy copy, int value)
{
    copyOf(copy).maxNumber = qint16(value);
    emit settingsChanged(copy);
}

void SettingsKeeper::setProblemCount(Copy copy, int value)
{
    copyOf(copy).problemCount = qint16(value);
    emit settingsChanged(copy);
}

void SettingsKeeper::setDisplayTime(Copy copy, int value)
{
    copyOf(copy).displayTime = qint16(value);
    emit settingsChanged(copy);
}

bool SettingsKeeper::save(Copy copy)
{
    return writeDrillSettings(m_store, settings(copy));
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
