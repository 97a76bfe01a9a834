#pragma once
// Form11, the drill window and the program's start-up window. The user picks
// an operation; the window shows numbered problems with random operands,
// hides each after the display time, judges the typed reply as exact text
// and ends the drill with the share of right answers. A right press on an
// operation button opens the hidden settings menu `sset`; a double-click on
// the problem box opens the settings window Form10; "？？？" opens the make-10
// window Form12 beside it.
//
// Whenever the window becomes active coming from another window of the
// program it re-reads the stored settings and clears the running tally.

#include "drillmath.h"
#include "drillsettings.h"
#include "form10.h"
#include "form12.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QTimer;

namespace common {
class GraphicalButton;
}

namespace brenquist {

class Form11 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form11(QWidget *parent = nullptr);
    ~Form11() override;

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    // The operation buttons "＋", "－", "＊", "／".
    common::GraphicalButton *Command1 = nullptr;
    common::GraphicalButton *Command2 = nullptr;
    common::GraphicalButton *Command3 = nullptr;
    common::GraphicalButton *Command4 = nullptr;
    common::GraphicalButton *Command5 = nullptr;
    common::GraphicalButton *Command6 = nullptr;
    common::GraphicalButton *Command7 = nullptr;
    common::GraphicalButton *Command8 = nullptr;
    QTimer *Timer1 = nullptr;

    // The hidden menu and its three submenus; items in the order of their
    // values (m10…m100, t1…t6, d1…d7).
    QMenu *sset = nullptr;
    QMenu *mmm = nullptr;
    QMenu *ttt = nullptr;
    QMenu *ddd = nullptr;
    std::array<QAction *, 5> mmmItems{};
    std::array<QAction *, 6> tttItems{};
    std::array<QAction *, 7> dddItems{};

    // The window's working copy of the settings.
    DrillSettings settings() const { return m_settings; }
    int problemNo() const { return m_problemNo; }
    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }
    QChar operation() const { return m_operation; }
    Problem problem() const { return m_problem; }
    QString answerText() const { return m_answerText; }

    // The settings window, if loaded (shown or hidden).
    Form10 *settingsWindow() const { return m_form10; }
    // The make-10 window, if open.
    Form12 *makeTenWindow() const { return m_form12; }

    // Replaces the random source (tests): each call gives the next r in [0, 1).
    void setRandomSource(std::function<float()> source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // Command1_MouseDown to Command4_MouseDown, by index 0 to 3.
    void operationButton_MouseDown(int index, int button, QPoint globalPos);
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Timer1_Timer();
    void Text1_DblClick();
    void mmm_Click(int index);
    void ttt_Click(int index);
    void ddd_Click(int index);
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    void startOperation(int index);
    void NextProblem();
    void endDrill();
    void showProblem();
    void withdrawProblemCount(int index, bool withdrawn);
    Form10 *loadedSettingsWindow();
    void setText1(const QString &text);
    void setText1Points(double points);
    void focusAnswerBox();
    float nextRandom();

    std::array<common::GraphicalButton *, 4> m_operationButtons{};
    QFont m_text1Font; // Text1's size as the drill sets it; long lines are drawn smaller
    DrillSettings m_settings;
    QChar m_operation;
    Problem m_problem;
    QString m_answerText;
    int m_problemNo = 0;
    int m_rightCount = 0;
    int m_wrongCount = 0;

    DrillRandom m_random;
    std::function<float()> m_randomSource;
    QPointer<Form10> m_form10;
    QPointer<Form12> m_form12;
};

} // namespace brenquist
