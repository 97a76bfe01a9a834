#pragma once
// The drill's rules in one place, without a window: a drill of one
// operation, its numbered problems with random operands, the display time
// of each, the tally of right and wrong answers, the score line, ending
// early with "終わり", skipping a problem with the operation button, and
// the problem counts a running drill has reached, which may no longer be
// chosen. The drill window feeds it the buttons and paints what it answers.
//
// A problem is judged as text: the reply must be exactly the answer's text.
// The settings a problem is drawn with are the drill's working copy, held by
// the SettingsKeeper; a change applies from the next problem. Whenever the
// window becomes active the numbering and the tally restart (a drill on
// screen goes on from problem (1)).

#include "drillmath.h"
#include "settingskeeper.h"

#include <QString>

#include <functional>

namespace brenquist {

class Session final
{
public:
    // Draws with the drill's working copy of `settings`, which must outlive
    // the session. A changed count applies at the next end test.
    explicit Session(const SettingsKeeper &settings);

    // The window became active: the numbering and the tally start again,
    // the random source is re-seeded.
    void restart();

    struct Step
    {
        bool drillEnd = false;
        // The problem, "(3)..12-7=", or at the drill's end the score line.
        QString text;
        // Milliseconds the problem stays on view; kDisplayForever keeps it.
        int displayTime = 0;
        // Index in kProblemCountValues of a count this problem reached (it
        // can no longer be chosen), or -1.
        int withdrawnCount = -1;
        // At the drill's end every count may be chosen again.
        bool countsRestored = false;
    };
    // An operation button: "+", "-", "*" or "/". It starts a drill, and
    // during one it skips the problem on view (counted neither way).
    Step start(QChar operation);
    // "次へ" after an answer.
    Step goOn();
    // "終わり": the drill ends at once, scoring the answers given so far.
    Step finish();

    struct Verdict
    {
        bool right = false;
        QString text; // "よくできました！" or the wrong-answer line with the answer
    };
    // "入力": judges the reply to the problem on view.
    Verdict answer(const QString &reply);

    // The display timer elapsed: whether the problem vanishes now. It stays
    // when its display time is "∞" or once an answer is on view.
    bool hidesProblemOnTick() const;
    // An answer was judged and "次へ" is on view.
    bool answerOnView() const { return m_answerOnView; }

    int problemNo() const { return m_problemNo; }
    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }
    QChar operation() const { return m_operation; }
    const Problem &problem() const { return m_problem; }
    const QString &answerText() const { return m_answerText; }

    // Replaces the random source (tests): each call gives the next r in
    // [0, 1). An empty function brings back the clock-seeded source.
    void setRandomSource(std::function<float()> source) { m_randomSource = std::move(source); }

private:
    Step next();
    float nextRandom();
    const DrillSettings &settings() const;

    const SettingsKeeper &m_settings;
    QChar m_operation;
    Problem m_problem;
    QString m_answerText;
    int m_problemNo = 0; // the problem on view; 0 when no drill runs
    int m_rightCount = 0;
    int m_wrongCount = 0;
    int m_shownDisplayTime = 0;
    bool m_answerOnView = false;

    DrillRandom m_random;
    std::function<float()> m_randomSource;
};

} // namespace brenquist
