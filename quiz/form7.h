#pragma once
// Form7: the quiz's main window. It runs the fifteen-question round (six
// 初級, five 中級, four 上級 questions), judges each answer against the key
// with an optional sound and moves on by itself a second later, remembers
// in the settings store where each level stopped, counts the program's
// starts and greets the player, and follows the access code typed over the
// 中級 label that opens the hidden pictures.
//
// The round, the stored record and the start-up rules live in the engine
// Round (round.h), the file rules in quizlogic.h; this class translates
// between the controls and them.

#include "form8.h"
#include "form9.h"
#include "pictureform.h"
#include "quizlogic.h"
#include "round.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>

class QPlainTextEdit;
class QTimer;

namespace common {
class GraphicalButton;
class Label;
} // namespace common

namespace quendrilo {

class Shape;

class Form7 final : public QWidget
{
    Q_OBJECT
public:
    // appFolder: the folder the program lies in (its data folders are there).
    explicit Form7(const QString &appFolder, QWidget *parent = nullptr);
    ~Form7() override;

    // The start-up sequence. False when the answer keys could not be read:
    // the user has been told, and the program is to end without showing the
    // window (nothing is written to the store then).
    bool Form_Load();

    // Controls, named as the window's design names them.
    common::GraphicalButton *Command1 = nullptr;
    common::GraphicalButton *Command2 = nullptr;
    common::GraphicalButton *Command3 = nullptr;
    common::Label *Label1 = nullptr;
    common::Label *Label2 = nullptr;
    common::Label *Label3 = nullptr;
    std::array<Shape *, 3> Shapes{};       // Shape1-Shape3
    std::array<common::Label *, 3> Labels{}; // Label4-Label6, the choices １-３
    QPlainTextEdit *Text1 = nullptr;
    QTimer *Timer1 = nullptr;

    // State, for the tests and the windows it opens.
    const Round &round() const { return m_round; }
    int questionNo() const { return m_round.questionNo(); }
    int roundStep() const { return m_round.roundStep(); }
    int score() const { return m_round.score(); }
    // The value under settings-store key 1-8.
    int saved(int key) const { return m_round.record().byKey(key); }
    int codeEntry() const { return m_codeEntry; }
    bool pointerOnLabel2() const { return m_pointerOnLabel2; }
    const AnswerKeys &answerKeys() const { return m_round.keys(); }
    QString appFolder() const { return m_appFolder; }
    Form8 *form8() const { return m_form8; }
    Form9 *form9() const { return m_form9; }
    Form14 *form14() const { return m_form14; }
    Form15 *form15() const { return m_form15; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();

    // Event handlers.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Label_Click(int index); // Label4-Label6 as index 0-2
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Text1_DblClick();
    void Text1_MouseUp();
    void Timer1_Timer();
    void Form_KeyDown(int key); // main-row and keypad digits alike
    void Form_Unload();
    void pointerMovedOff();

    bool LoadAnswerKeys();
    void LoadQuestion(const Round::Step &step);
    void JudgeAnswer(int answerGiven);
    void showLevel(int level);
    void showRoundEnd(int percentage);
    void showCorrect();
    void showWrong();
    void showExplanation();

    // Text1's look: the question text is bold in the given size and colour.
    void setText1Style(int points, const QColor &colour);
    void setText1Colour(const QColor &colour);
    void setText1(const QString &text);

    QFont m_text1Font; // Text1's size as the round sets it; long texts are drawn smaller
    bool m_loaded = false; // only a loaded window writes the store back
    QString m_appFolderGiven;
    QString m_appFolder;

    Round m_round;

    bool m_pointerOnLabel2 = false;
    int m_codeEntry = 0;

    QPointer<Form8> m_form8;
    QPointer<Form9> m_form9;
    QPointer<Form14> m_form14;
    QPointer<Form15> m_form15;
};

} // namespace quendrilo
