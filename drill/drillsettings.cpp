#include "drillsettings.h"

#include "common/settingsstore.h"

namespace brenquist {

DrillSettings readDrillSettings(const common::SettingsStore &store)
{
    const QString section = QLatin1String(kSettingsSection);
    DrillSettings settings{store.readInt16(section, QStringLiteral("1")),
                           store.readInt16(section, QStringLiteral("2")),
                           store.readInt16(section, QStringLiteral("3"))};
    if (settings.maxNumber == 0)
        settings = DrillSettings{};
    return settings;
}

void writeDrillSettings(common::SettingsStore &store, const DrillSettings &settings)
{
    store.writeInts(QLatin1String(kSettingsSection), {{QStringLiteral("1"), settings.maxNumber},
                                                      {QStringLiteral("2"), settings.problemCount},
                                                      {QStringLiteral("3"), settings.displayTime}});
}

} // namespace brenquist
