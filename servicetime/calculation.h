#pragma once
// The service-time calculator's rules: one calculation from the first hour
// amount to the total, in three stages.
//
//   Hours    (from the start)  入力 adds an hour amount; 分 moves on to minutes.
//   Minutes  (after 分)         the same button, now 入力, adds minute amounts.
//   Result   (after 計算, from either stage) the total is shown; nothing more
//            can be entered, only 終了 remains.
//
// There is no way back to an earlier stage. Amounts are read from what the
// user typed by the suite's leading-number rule (a text that is no number
// counts as 0; negative amounts are added as they are). The window shows
// the texts and controls this object names for its stage.

#include <QString>
#include <QStringView>

namespace hobrenzel {

class Calculation final
{
public:
    enum class Stage { Hours, Minutes, Result };

    Stage stage() const { return m_stage; }
    double hoursTotal() const { return m_hoursTotal; }
    double minutesTotal() const { return m_minutesTotal; }

    // 入力 of the hours stage: adds the amount typed.
    void enterHours(QStringView typed);
    // 分 in the hours stage, 入力 in the minutes stage: the minutes stage
    // begins (if it has not), and the amount typed is added to the minutes.
    void enterMinutes(QStringView typed);
    // 計算: carries every full 60 minutes into the hours, and the result
    // stage begins.
    void calculate();

    // Whether 分 (入力 in the minutes stage) and 計算 may be pressed while
    // the box is empty or holds text. In the hours stage a typed amount must
    // be entered first; in the minutes stage its 入力 is always available.
    bool minutesButtonEnabled(bool boxEmpty) const;
    bool calculateEnabled(bool boxEmpty) const;

    // What the window shows: the prompt above the box, the unit right of
    // it, the word left of it, the second button's caption, whether the
    // hours 入力 button and the input (box, 分/入力 and 計算) are shown, and
    // in the result stage the total as one figure (hours before the point,
    // minutes as the two digits after it: 8 hours 15 minutes is "8.15").
    QString prompt() const;
    QString unit() const;
    QString totalWord() const;
    QString minutesButtonCaption() const;
    bool hoursButtonShown() const { return m_stage == Stage::Hours; }
    bool inputShown() const { return m_stage != Stage::Result; }
    QString figure() const;

private:
    Stage m_stage = Stage::Hours;
    bool m_minutesBegun = false; // the second button reads 入力 from then on
    double m_hoursTotal = 0;
    double m_minutesTotal = 0;
};

} // namespace hobrenzel
