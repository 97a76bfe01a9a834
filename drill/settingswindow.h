#pragma once
// The drill's settings window ("Brenquistの設定"): three option groups for
// the largest operand, the problems per drill and the display time. It shows
// and changes its working copy in the SettingsKeeper, which reads the store
// when the window opens and whenever it becomes active, and writes the copy
// whenever the window closes. The problem counts a running drill has reached
// are shown disabled. The drill window opens it modally on a double-click.

#include "settingskeeper.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;

namespace common {
class Frame;
class GraphicalButton;
}

namespace brenquist {

class SettingsWindow final : public QWidget
{
    Q_OBJECT
public:
    // `settings` must outlive the window.
    explicit SettingsWindow(SettingsKeeper &settings, QWidget *parent = nullptr);

    common::Frame *maxNumberFrame = nullptr;
    common::Frame *problemCountFrame = nullptr;
    common::Frame *displayTimeFrame = nullptr;
    // In the order of kMaxNumberValues, kProblemCountValues, kDisplayTimeValues.
    std::array<QRadioButton *, 7> maxNumberOptions{};
    std::array<QRadioButton *, 5> problemCountOptions{};
    std::array<QRadioButton *, 6> displayTimeOptions{};
    common::GraphicalButton *okButton = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void tellIfNotSaved(bool saved);
    void reloadSettings();
    void chooseMaxNumber(int index);
    void chooseProblemCount(int index);
    void chooseDisplayTime(int index);
    void showSettings(SettingsKeeper::Copy copy);
    void showProblemCountWithdrawn(int index, bool withdrawn);

    SettingsKeeper &m_settings;
    QButtonGroup *m_maxNumberGroup = nullptr;
    QButtonGroup *m_problemCountGroup = nullptr;
    QButtonGroup *m_displayTimeGroup = nullptr;
};

} // namespace brenquist
