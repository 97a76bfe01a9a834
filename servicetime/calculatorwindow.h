#pragma once
// The service-time calculator's only window. The user enters hour amounts,
// switches to minutes with 分 and enters minute amounts, then 計算 shows the
// total as one figure (hours before the point, minutes as the two digits
// after it). Screen readers hear each prompt and the total as they appear.
// The stages and totals are the Calculation's; the window hands it what was
// typed and shows what it says.

#include "calculation.h"

#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QLineEdit>
#include <QWidget>

namespace hobrenzel {

class CalculatorWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

    double hoursTotal() const { return m_calculation.hoursTotal(); }
    double minutesTotal() const { return m_calculation.minutesTotal(); }

    common::Label *promptLabel = nullptr; // above the box: what to type
    common::Label *totalWordLabel = nullptr; // left of the box: "合計" in the result
    QLineEdit *amountBox = nullptr; // the amount typed
    common::Label *figureLabel = nullptr; // the result figure, in the box's place
    common::Label *unitLabel = nullptr; // right of the box
    common::GraphicalButton *hoursButton = nullptr; // 入力 (hours)
    common::GraphicalButton *minutesButton = nullptr; // 分, then 入力 (minutes)
    common::GraphicalButton *calculateButton = nullptr; // 計算
    common::GraphicalButton *quitButton = nullptr; // 終了, in 計算's place

private:
    void startCalculation();
    void focusAmountBox();
    void updateButtonsForBox();
    void enterHours();
    void enterMinutes();
    void calculateTotal();

    // Shows the texts and controls of the calculation's stage.
    void showStage();
    // The box emptied (which updates the buttons) and focused again.
    void clearAmountBox();

    Calculation m_calculation;
};

} // namespace hobrenzel
