#pragma once
// Form13: the service-time calculator's only window. The user enters hour
// amounts, switches to minutes with 分 and enters minute amounts, then 計算
// shows the total as one figure (hours before the point, minutes as the two
// digits after it). The stages and totals are the Calculation's; the window
// hands it what was typed and shows what it says.

#include "calculation.h"

#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QLineEdit>
#include <QWidget>

namespace hobrenzel {

inline constexpr auto kApplicationTitle = "Hobrenzel";

class Form13 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form13(QWidget *parent = nullptr);

    double hoursTotal() const { return m_calculation.hoursTotal(); }
    double minutesTotal() const { return m_calculation.minutesTotal(); }

    // The window's controls, under the names the handlers use.
    common::Label *Label1 = nullptr; // prompt
    common::Label *Label3 = nullptr; // left of the box: "合計" in the result
    QLineEdit *Text1 = nullptr; // amount typed
    common::Label *Label4 = nullptr; // result figure, in Text1's place
    common::Label *Label2 = nullptr; // unit, right of the box
    common::GraphicalButton *Cmd1 = nullptr; // 入力 (hours)
    common::GraphicalButton *Cmd2 = nullptr; // 分, then 入力 (minutes)
    common::GraphicalButton *Cmd3 = nullptr; // 計算
    common::GraphicalButton *cmd4 = nullptr; // 終了, in Cmd3's place

private:
    void Form_Load();
    void Form_Activate();
    void Text1_Change();
    void Cmd1_Click();
    void Cmd2_Click();
    void Cmd3_Click();
    void cmd4_Click();

    // Shows the texts and controls of the calculation's stage.
    void showStage();
    // The box emptied (which runs Text1_Change) and focused again.
    void clearBox();

    Calculation m_calculation;
};

} // namespace hobrenzel
