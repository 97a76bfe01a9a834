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
//
// The drill's rules live in the engine Session (session.h); this class
// translates between the controls and it, and tells the settings window
// which problem counts may be chosen.

#include "drillmath.h"
#include "drillsettings.h"
#include "form10.h"
#include "form12.h"
#include "session.h"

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
    DrillSettings settings() const { return m_session.settings(); }
    const Session &session() const { return m_session; }
    int problemNo() const { return m_session.problemNo(); }
    int rightCount() const { return m_session.rightCount(); }
    int wrongCount() const { return m_session.wrongCount(); }
    QChar operation() const { return m_session.operation(); }
    Problem problem() const { return m_session.problem(); }
    QString answerText() const { return m_session.answerText(); }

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
    void NextProblem(const Session::Step &step);
    void endDrill(const Session::Step &step);
    void showProblem(const Session::Step &step);
    void withdrawProblemCount(int index, bool withdrawn);
    Form10 *loadedSettingsWindow();
    void setText1(const QString &text);
    void setText1Points(double points);
    void focusAnswerBox();

    std::array<common::GraphicalButton *, 4> m_operationButtons{};
    QFont m_text1Font; // Text1's size as the drill sets it; long lines are drawn smaller
    Session m_session;
    QPointer<Form10> m_form10;
    QPointer<Form12> m_form12;
};

} // namespace brenquist
