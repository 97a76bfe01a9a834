#pragma once
// Form10, the drill's settings window ("Brenquistの設定"): three option
// groups for the largest operand, the problems per drill and the display
// time. It reads the store when it loads and whenever it becomes active, and
// writes all three values back whenever it closes. The drill window opens it
// modally on a double-click, and also loads it hidden to withdraw problem
// counts that a running drill has reached.

#include "drillsettings.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;

namespace common {
class Frame;
class GraphicalButton;
}

namespace brenquist {

class Form10 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form10(QWidget *parent = nullptr);

    // The working copy the window will write when it closes.
    DrillSettings settingValues() const { return m_settingValues; }

    // Whether the problem count of option index 0-4 may be chosen: a
    // running drill withdraws the counts it has reached.
    void offerProblemCount(int index, bool offered);

    common::Frame *Frame1 = nullptr;
    common::Frame *Frame2 = nullptr;
    common::Frame *Frame3 = nullptr;
    std::array<QRadioButton *, 7> Option1{};
    std::array<QRadioButton *, 5> Option2{};
    std::array<QRadioButton *, 6> Option3{};
    common::GraphicalButton *Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Command1_Click();
    void Form_Unload();

    DrillSettings m_settingValues;
    QButtonGroup *m_option1Group = nullptr;
    QButtonGroup *m_option2Group = nullptr;
    QButtonGroup *m_option3Group = nullptr;
};

} // namespace brenquist
