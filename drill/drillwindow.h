#pragma once
// The drill window, the program's start-up window. The user picks an
// operation; the window shows numbered problems with random operands, hides
// each after the display time, judges the typed reply as exact text and
// ends the drill with the share of right answers. A right press on an
// operation button pops up the settings menu; a double-click on the problem
// box opens the settings window; "？？？" opens the make-10 window beside it.
//
// Whenever the window becomes active coming from another window of the
// program it re-reads the stored settings and clears the running tally.
//
// The drill's rules live in the engine Session (session.h) and its settings
// in the SettingsKeeper (settingskeeper.h), which the settings window shares;
// this class translates between the controls and them.

#include "drillmath.h"
#include "drillsettings.h"
#include "maketenwindow.h"
#include "session.h"
#include "settingskeeper.h"
#include "settingswindow.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QTimer;

namespace common {
class GraphicalButton;
}

namespace brenquist {

class DrillWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit DrillWindow(QWidget *parent = nullptr);
    ~DrillWindow() override;

    QLineEdit *problemBox = nullptr;
    QLineEdit *answerBox = nullptr;
    // "＋", "－", "＊", "／".
    std::array<common::GraphicalButton *, 4> operationButtons{};
    common::GraphicalButton *finishButton = nullptr;  // "終わり"
    common::GraphicalButton *makeTenButton = nullptr; // "？？？"
    common::GraphicalButton *enterButton = nullptr;   // "入力"
    common::GraphicalButton *nextButton = nullptr;    // "次へ"
    QTimer *displayTimer = nullptr;

    // The pop-up menu and its three submenus; items in the order of their
    // values (kProblemCountValues, kDisplayTimeValues, kMaxNumberValues).
    QMenu *settingsMenu = nullptr;
    QMenu *problemCountMenu = nullptr;
    QMenu *displayTimeMenu = nullptr;
    QMenu *maxNumberMenu = nullptr;
    std::array<QAction *, 5> problemCountItems{};
    std::array<QAction *, 6> displayTimeItems{};
    std::array<QAction *, 7> maxNumberItems{};

    // The drill's working copy of the settings.
    DrillSettings settings() const { return m_settings.settings(SettingsKeeper::Copy::Drill); }
    const SettingsKeeper &settingsKeeper() const { return m_settings; }
    const Session &session() const { return m_session; }
    int problemNo() const { return m_session.problemNo(); }
    int rightCount() const { return m_session.rightCount(); }
    int wrongCount() const { return m_session.wrongCount(); }
    QChar operation() const { return m_session.operation(); }
    Problem problem() const { return m_session.problem(); }
    QString answerText() const { return m_session.answerText(); }

    // The settings window, if open.
    SettingsWindow *settingsWindow() const { return m_settingsWindow; }
    // The make-10 window, if open.
    MakeTenWindow *makeTenWindow() const { return m_makeTenWindow; }

    // Replaces the random source (tests): each call gives the next r in [0, 1).
    void setRandomSource(std::function<float()> source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void tellIfNotSaved(bool saved);
    void restartWithStoredSettings();
    void startDrillOrSkip(int operationIndex);
    void popUpSettingsMenuOnRightPress(const QMouseEvent &press);
    void judgeAnswer();
    void showNextProblem();
    void finishDrill();
    void hideProblemAfterDisplayTime();
    void showSettingsWindow();
    void showMakeTenWindow();
    void chooseProblemCount(int index);
    void chooseDisplayTime(int index);
    void chooseMaxNumber(int index);
    void showProblemCountWithdrawn(int index, bool withdrawn);

    void applyStep(const Session::Step &step);
    void endDrill(const Session::Step &step);
    void showProblem(const Session::Step &step);
    void setProblemText(const QString &text);
    void setProblemBoxPoints(double points);
    void focusAnswerBox();

    QFont m_problemBoxFont; // the problem box's size as the drill sets it; long lines are drawn smaller
    SettingsKeeper m_settings;
    Session m_session{m_settings};
    QPointer<SettingsWindow> m_settingsWindow;
    QPointer<MakeTenWindow> m_makeTenWindow;
};

} // namespace brenquist
