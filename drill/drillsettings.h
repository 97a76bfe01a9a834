#pragma once
// The drill's three settings as the settings store keeps them: section
// "kiroku3" of "Fennowick", keys "1" to "3", each a decimal 16-bit integer.
// Only the SettingsKeeper reads and writes them (settingskeeper.h).

#include <QString>
#include <QtGlobal>

#include <array>

namespace common {
class SettingsStore;
}

namespace brenquist {

inline constexpr auto kSettingsSection = "kiroku3";

// Display time that stands for "never hide the problem".
inline constexpr int kDisplayForever = 60;

struct DrillSettings
{
    qint16 maxNumber = 10;
    qint16 problemCount = 10;
    qint16 displayTime = 1500;

    friend bool operator==(const DrillSettings &, const DrillSettings &) = default;
};

// What each option of the settings window stands for, by index.
inline constexpr std::array<int, 7> kMaxNumberValues = {10, 20, 30, 50, 100, 500, 1000};
inline constexpr std::array<int, 5> kProblemCountValues = {10, 20, 30, 50, 100};
inline constexpr std::array<int, 6> kDisplayTimeValues = {500, 1000, 1500, 2000, 3000, kDisplayForever};

// The three stored values; a stored maximum of 0 (also what an empty store
// gives) means nothing was stored yet, and then the first-run defaults
// 10, 10, 1500 apply to all three. Otherwise a stored value that is not one
// of its setting's options (see the tables below) reads as that setting's
// default.
DrillSettings readDrillSettings(const common::SettingsStore &store);

// The three values as the store holds them (0 where a key is absent or not a
// 16-bit number), and the settings they stand for by the rules above.
DrillSettings readStoredDrillValues(const common::SettingsStore &store);
DrillSettings settingsFromStored(const DrillSettings &stored);

// Writes keys "1", "2", "3" in that order; false when the store's file
// could not be written.
bool writeDrillSettings(common::SettingsStore &store, const DrillSettings &settings);

// The settings by store key 1-3: the largest operand, the problem count,
// the display time.
inline constexpr int kSettingKeys = 3;
qint16 &settingByKey(DrillSettings &settings, int key);
qint16 settingByKey(const DrillSettings &settings, int key);

// Index of `value` in one of the option tables, or -1.
template <std::size_t N>
constexpr int optionIndex(const std::array<int, N> &values, int value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == value)
            return int(i);
    }
    return -1;
}

} // namespace brenquist
