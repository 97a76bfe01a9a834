#pragma once
// The quiz's rules in one place, without a window: what the settings store
// keeps (QuizRecord), what a start does to it (count, greeting), and the
// round of fifteen questions (Round). The quiz window feeds the engine the
// player's clicks and keys and paints what it answers.
//
// A round asks six 初級, five 中級 and four 上級 questions. Each level goes
// on where it stopped, across rounds and runs, and wraps to its first
// question at its end number. 初級 is counted on from the number stored for
// it; 中級 and 上級 start with their stored number itself. The round's end
// shows the share of right answers out of fifteen.

#include "questionfiles.h"

#include <QString>

#include <optional>

namespace common {
class SettingsStore;
}

namespace quendrilo {

inline constexpr int kRoundLength = 15;
inline constexpr int kBeginnerSteps = 6;     // round steps 1-6
inline constexpr int kIntermediateEnd = 11;  // round steps 7-11

// Correct answers out of fifteen as a rounded percentage.
int percentage(int score);

// The quiz's values in the settings store: section "kiroku2" keys "1"-"4",
// section "kiroku213" keys "5"-"8".
// The store keys of a quiz record: "1" to "8".
inline constexpr int kRecordKeys = 8;

struct QuizRecord
{
    // The question number reached in each level ("1"-"3"). The number on
    // screen while the level is asked; after the level, the one after it.
    int beginnerNo = 0;
    int intermediateNo = 0;
    int advancedNo = 0;
    int soundOn = 0;      // "4": 1 = sound effects on
    int useCount = 0;     // "5": starts since the first run or a newer version
    int lastVersion = 0;  // "6": versionNumber() of the last normal shut-down
    int unused7 = 0;      // "7", "8": kept as they were read
    int unused8 = 0;

    // The number reached in level 1-3.
    int &reached(int level);
    int reached(int level) const;
    // The value under store key 1-8 (the const one: 0 for any other key;
    // the other takes 1-8 only).
    int byKey(int key) const;
    int &byKey(int key);

    friend bool operator==(const QuizRecord &, const QuizRecord &) = default;
};

// The store's sections: keys "1"-"4", then keys "5"-"8".
inline const QString kRecordSections[2] = {QStringLiteral("kiroku2"), QStringLiteral("kiroku213")};

QuizRecord readQuizRecord(const common::SettingsStore &store);
// Writes both sections, the second even when the first fails; false when
// either could not be written.
bool writeQuizRecord(common::SettingsStore &store, const QuizRecord &record);

class Round final
{
public:
    // The automatic next question follows an answer after this long.
    static constexpr int kNextQuestionMs = 1000;

    // A start of the program with the record as stored: a first run starts
    // every level at its first question with sound off; the use count is
    // restarted by a newer version and grows by one; greeting() says what
    // to show before the first question.
    explicit Round(const QuizRecord &stored = {});

    // The answer keys read at start-up. Stored numbers that lie outside
    // their level (left by longer question files) restart that level.
    void setKeys(const AnswerKeys &keys);

    // The version greeting or, at the 10th and 20th counted start, the hint
    // to the hidden pictures; nothing when the same version runs again.
    const std::optional<QString> &greeting() const { return m_greeting; }

    struct Step
    {
        bool roundEnd = false;
        int roundStep = 1;   // 1-15 for a question (its "問題 n"); 16 at the end
        int level = 0;       // 1-3 for a question
        int questionNo = 0;  // 100·level + k
        int percentage = 0;  // at the round's end
    };
    // The start button, "次の問題", "続ける" and the automatic step after an
    // answer: the next question, or the round's end with its percentage.
    Step next();
    // The question file of the step just given could not be read: the next
    // step starts the round again, with 初級 counted on from its stored
    // number as after a round's end, and the score starts from nothing.
    void questionUnreadable();

    struct Judgement
    {
        bool correct = false;
        QString sound; // "PINPON.WAV" or "PASS.WAV" with sound on, else empty
    };
    // Judges an answer to the question on screen: Ｏ and １ are 1, × is 0,
    // ２ is 2, ３ is 3. Nothing changes until count() is called.
    Judgement judge(int answer) const;
    // The judgement was shown (its sound could be played): a right answer
    // scores a point.
    void count(const Judgement &judgement);

    // Switches the sound effects; true when they are on now.
    bool toggleSound();
    bool soundOn() const { return m_record.soundOn != 0; }

    // The record as it stands, and as it is stored at shut-down.
    const QuizRecord &record() const { return m_record; }
    QuizRecord recordToStore() const;

    int questionNo() const { return m_questionNo; }
    int levelBase() const { return m_levelBase; }
    int roundStep() const { return m_roundStep; }
    int score() const { return m_score; }
    const AnswerKeys &keys() const { return m_keys; }

private:
    QuizRecord m_record;
    AnswerKeys m_keys;
    std::optional<QString> m_greeting;
    int m_questionNo = 0;
    int m_levelBase = 100;
    int m_roundStep = 1; // the round position of the next question
    int m_score = 0;
};

} // namespace quendrilo
