#pragma once
// The one owner of the drill's settings. Two windows change them, each on a
// working copy of its own:
// - the drill window's copy takes the pop-up menu's choices, is what the
//   problems are drawn with, and is kept when the drill window closes;
// - the settings window's copy takes its options and is kept when that
//   window closes, by "Ｏ Ｋ" or by its close box.
// Each copy is read from the store again whenever its window becomes active
// coming from another window of the program, so a choice not yet kept gives
// way to what was kept before it.
//
// A choice reaches the store's file at once, so a hangup, a lost display, a
// crash or `kill -9` loses none; until its window keeps it, the keeper
// remembers the value it replaced, which is what the windows read (and what
// goes back to the file when the choice gives way). A copy writes only the
// values it changed itself (and those the store lacks), so a second copy of
// the drill running at the same time keeps what it stored.
//
// (Without the file written at once, this is the same as each window
// writing its whole copy when it closes.)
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

    // A choice in the copy's window; it is written at once and kept when the
    // copy is saved. False when the store's file could not be written.
    bool setMaxNumber(Copy copy, int value);
    bool setProblemCount(Copy copy, int value);
    bool setDisplayTime(Copy copy, int value);

    // The copy's window closes: its choices are kept, and the values the
    // store lacks are written. False when the store's file could not be
    // written.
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
    bool set(Copy copy, int key, int value);
    void setWithdrawn(int index, bool withdrawn);

    // Which values a copy changed since its window last read or kept it.
    using Changes = std::array<bool, kSettingKeys>;
    Changes &changesOf(Copy copy);
    bool changedByOther(Copy copy, int key) const;
    bool changedByAny(int key) const;

    common::SettingsStore m_store;
    DrillSettings m_drill;
    DrillSettings m_settingsWindow;
    Changes m_drillChanges{};
    Changes m_settingsWindowChanges{};
    // For a value a copy changed: the stored value as the windows kept it,
    // before the change reached the file.
    DrillSettings m_kept;
    std::array<bool, kProblemCountValues.size()> m_withdrawn{};
};

} // namespace brenquist
