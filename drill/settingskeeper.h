#pragma once
// The one owner of the drill's settings. Two windows change them, each on a
// working copy of its own:
// - the drill window's copy takes the pop-up menu's choices, is what the
//   problems are drawn with, and is written when the drill window closes;
// - the settings window's copy takes its options and is written when that
//   window closes, by "Ｏ Ｋ" or by its close box.
// Each copy is read from the store again whenever its window becomes active
// coming from another window of the program, so a choice not yet written
// gives way to what is stored then.
//
// Besides, the problem counts a running drill has reached: neither window
// offers them until the drill ends.
//
// The store is read and written here only, through drillsettings.h.

#include "drillsettings.h"

#include "common/settingsstore.h"

#include <QObject>

#include <array>

namespace brenquist {

class SettingsKeeper final : public QObject
{
    Q_OBJECT
public:
    // Whose working copy.
    enum class Copy { Drill, SettingsWindow };
    Q_ENUM(Copy)

    // Both copies hold the first-run defaults until they are read.
    explicit SettingsKeeper(QObject *parent = nullptr);

    const DrillSettings &settings(Copy copy) const;

    // The copy's window became active coming from another window of the
    // program: the copy is read from the store.
    void reload(Copy copy);

    // A choice in the copy's window; it reaches the store when the copy is
    // saved.
    void setMaxNumber(Copy copy, int value);
    void setProblemCount(Copy copy, int value);
    void setDisplayTime(Copy copy, int value);

    // The copy's window closes: the copy is written. False when the store's
    // file could not be written.
    bool save(Copy copy);

    // The store the copies are read from and saved to: its file, and why
    // the latest save failed.
    const common::SettingsStore &store() const { return m_store; }

    // Problem counts by their index in kProblemCountValues: a running drill
    // withdraws each count it reaches, and gives them all back at its end.
    bool isProblemCountWithdrawn(int index) const;
    void withdrawProblemCount(int index);
    void restoreProblemCounts();

signals:
    // The copy was read or changed.
    void settingsChanged(SettingsKeeper::Copy copy);
    void problemCountWithdrawn(int index, bool withdrawn);

private:
    DrillSettings &copyOf(Copy copy);
    void setWithdrawn(int index, bool withdrawn);

    common::SettingsStore m_store;
    DrillSettings m_drill;
    DrillSettings m_settingsWindow;
    std::array<bool, kProblemCountValues.size()> m_withdrawn{};
};

} // namespace brenquist
