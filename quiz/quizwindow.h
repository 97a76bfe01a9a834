#pragma once
// The quiz's main window. It runs the fifteen-question round (six 初級, five
// 中級, four 上級 questions), judges each answer against the key with an
// optional sound and moves on by itself a second later, remembers in the
// settings store where each level stopped, counts the program's starts and
// greets the player, and follows the access code typed over the 中級 label
// that opens the hidden pictures. The greeting, each question, judgement and
// score are said to screen readers as they appear; the focus stays where the
// player's keys are.
//
// The round, the stored record and the start-up rules live in the engine
// Round (round.h), the files in questionfiles.h and the folder they are read
// from in questionfolder.h, the question box's measures in questionbox.h;
// this class translates between the controls and them.

#include "explanationwindow.h"
#include "meadowpicturewindow.h"
#include "questionfiles.h"
#include "questionfolder.h"
#include "recordkeeper.h"
#include "round.h"
#include "sunsetpicturewindow.h"
#include "versionwindow.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>

class QKeyEvent;
class QPlainTextEdit;
class QTimer;

namespace common {
class GraphicalButton;
class Label;
} // namespace common

namespace quendrilo {

class ChoiceCircle;

class QuizWindow final : public QWidget
{
    Q_OBJECT
public:
    // appFolder: the folder the program lies in (its data folders are there).
    explicit QuizWindow(const QString &appFolder, QWidget *parent = nullptr);
    ~QuizWindow() override;

    // The start-up sequence. False when the answer keys could not be read:
    // the user has been told, and the program is to end without showing the
    // window (nothing is written to the store then).
    bool startUp();

    common::GraphicalButton *startButton = nullptr; // 開始, then 問題 n, 次の問題, 続ける
    common::GraphicalButton *trueButton = nullptr;  // Ｏ
    common::GraphicalButton *falseButton = nullptr; // ×
    common::Label *beginnerLabel = nullptr;         // 初級: opens the version window
    common::Label *intermediateLabel = nullptr;     // 中級: takes the hidden code
    common::Label *advancedLabel = nullptr;         // 上級: switches the sound
    std::array<ChoiceCircle *, 3> choiceCircles{};
    std::array<common::Label *, 3> choiceLabels{}; // １-３, on the circles
    QPlainTextEdit *questionBox = nullptr;
    QTimer *nextQuestionTimer = nullptr;

    // State, for the tests and the windows it opens.
    const Round &round() const { return m_round; }
    int questionNo() const { return m_round.questionNo(); }
    int roundStep() const { return m_round.roundStep(); }
    int score() const { return m_round.score(); }
    // The value under settings-store key 1-8.
    int saved(int key) const { return m_round.record().byKey(key); }
    int codeEntry() const { return m_codeEntry; }
    bool pointerOnIntermediateLabel() const { return m_pointerOnIntermediateLabel; }
    const AnswerKeys &answerKeys() const { return m_round.keys(); }
    QString appFolder() const { return m_appFolder; }
    // Where the questions are read from, decided at start-up.
    const QuestionFolder &questionFolder() const { return m_questionFolder; }
    ExplanationWindow *explanationWindow() const { return m_explanationWindow; }
    VersionWindow *versionWindow() const { return m_versionWindow; }
    MeadowPictureWindow *meadowPicture() const { return m_meadowPicture; }
    SunsetPictureWindow *sunsetPicture() const { return m_sunsetPicture; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // Every key and pointer move of the window passes here first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void watchKeysAndPointer();

    void showNextStep();
    void showLevel(int level);
    void showQuestion(const Round::Step &step);
    void showRoundEnd(int percentage);
    void judgeAnswer(int answerGiven); // Ｏ and １ are 1, × is 0, ２ is 2, ３ is 3
    void showCorrect();
    void showWrong();
    void moveOnAfterAnswer();

    void showVersionWindow();
    void openHiddenPicture();
    void switchSound();
    void showExplanation();
    void takeFocusFromQuestionBox();

    bool routeKey(QWidget *receiver, QKeyEvent *event);
    void dispatchKey(int key);
    void answerByKey(int digit);
    void followCodeKey(int key);
    void followPointer(QWidget *under);

    bool loadAnswerKeys();
    void shutDown();
    void saveChanges();

    // The question box's look: its text is bold in the given size and colour.
    void setQuestionStyle(int points, const QColor &colour);
    void setQuestionColour(const QColor &colour);
    void setQuestionText(const QString &text);

    QFont m_questionFont; // the size the round sets; long texts are drawn smaller
    bool m_loaded = false; // only a loaded window writes the store back
    QString m_appFolderGiven;
    QString m_appFolder;
    QuestionFolder m_questionFolder;

    Round m_round;
    RecordKeeper m_keeper;
    int m_useCountAtStart = 0;

    bool m_pointerOnIntermediateLabel = false;
    int m_codeEntry = 0;

    QPointer<ExplanationWindow> m_explanationWindow;
    QPointer<VersionWindow> m_versionWindow;
    QPointer<MeadowPictureWindow> m_meadowPicture;
    QPointer<SunsetPictureWindow> m_sunsetPicture;
};

} // namespace quendrilo
