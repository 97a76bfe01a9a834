/*
 * Reads the three drill settings from the store under keys "1" to "3", turns the raw stored values
 * into settings the drill can use, and writes them back. settingByKey maps a store key to the
 * matching field.
 */
#include "drillsettings.h"

#include "common/settingsstore.h"

namespace brenquist {

DrillSettings readDrillSettings(const common::SettingsStore &store)
{
    return settingsFromStored(readStoredDrillValues(store));
}

DrillSettings readStoredDrillValues(const common::SettingsStore &store)
{
    const QString section = QLatin1String(kSettingsSection);
    return DrillSettings{store.readInt16(section, QStringLiteral("1")), store.readInt16(section, QStringLiteral("2")),
                         store.readInt16(section, QStringLiteral("3"))};
}

qint16 &settingByKey(DrillSettings &settings, int key)
{
    // Any key other than 1 or 2, such as 0 or 4, selects the display time.
    return key == 1 ? settings.maxNumber : key == 2 ? settings.problemCount : settings.displayTime;
}

qint16 settingByKey(const DrillSettings &settings, int key)
{
    return key == 1 ? settings.maxNumber : key == 2 ? settings.problemCount : settings.displayTime;
}

DrillSettings settingsFromStored(const DrillSettings &stored)
{
    DrillSettings settings = stored;
    // A stored maximum of 0 discards the other two values even when they are valid: {0, 20, 500}
    // reads as {10, 10, 1500}.
    if (settings.maxNumber == 0)
        return DrillSettings{};
    // A value the settings window cannot choose (a store edited by hand or
    // damaged) would give problems such as "0/0": that setting reads as its
    // default, the others keep their stored values.
    const DrillSettings defaults;
    // Each value is checked on its own: {20, 7, 1000} reads as {20, 10, 1000}.
    if (optionIndex(kMaxNumberValues, settings.maxNumber) < 0)
        settings.maxNumber = defaults.maxNumber;
    if (optionIndex(kProblemCountValues, settings.problemCount) < 0)
        settings.problemCount = defaults.problemCount;
    if (optionIndex(kDisplayTimeValues, settings.displayTime) < 0)
        settings.displayTime = defaults.displayTime;
    return settings;
}

bool writeDrillSettings(common::SettingsStore &store, const DrillSettings &settings)
{
    // All three keys go in one call, so a single result reports the write.
    return store.writeInts(QLatin1String(kSettingsSection), {{QStringLiteral("1"), settings.maxNumber},
                                                             {QStringLiteral("2"), settings.problemCount},
                                                             {QStringLiteral("3"), settings.displayTime}});
}

} // namespace brenquist
