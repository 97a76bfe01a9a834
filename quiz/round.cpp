#include "round.h"

#include "about.h"
#include "greeting.h"

#include "common/settingsstore.h"

#include <QList>
#include <QPair>

#include <cmath>

namespace quendrilo {

namespace {

const QString &kSection1 = kRecordSections[0];
const QString &kSection2 = kRecordSections[1];

// An early release stored its version number as 30003.
constexpr int kMisstoredVersion = 30003;
constexpr int kMisstoredVersionMeant = 303;

// The use count is a 16-bit number; it stays at its largest value.
constexpr int kLargestCount = 32767;

// Round steps 1-6 ask 初級, 7-11 中級, 12-15 上級.
int levelOfStep(int roundStep)
{
    return roundStep <= kBeginnerSteps ? 1 : roundStep <= kIntermediateEnd ? 2 : 3;
}

int firstStepOf(int level)
{
    return level == 1 ? 1 : level == 2 ? kBeginnerSteps + 1 : kIntermediateEnd + 1;
}

} // namespace

int percentage(int score)
{
    return int(std::lround(double(score) / kRoundLength * 100.0));
}

int &QuizRecord::reached(int level)
{
    return level == 1 ? beginnerNo : level == 2 ? intermediateNo : advancedNo;
}

int QuizRecord::reached(int level) const
{
    return level == 1 ? beginnerNo : level == 2 ? intermediateNo : advancedNo;
}

int &QuizRecord::byKey(int key)
{
    switch (key) {
    case 1: return beginnerNo;
    case 2: return intermediateNo;
    case 3: return advancedNo;
    case 4: return soundOn;
    case 5: return useCount;
    case 6: return lastVersion;
    case 7: return unused7;
    default: return unused8; // key 8
    }
}

int QuizRecord::byKey(int key) const
{
    if (key < 1 || key > kRecordKeys)
        return 0;
    return const_cast<QuizRecord *>(this)->byKey(key);
}

QuizRecord readQuizRecord(const common::SettingsStore &store)
{
    const auto read = [&store](const QString &section, int key) {
        return int(store.readInt16(section, QString::number(key)));
    };
    return QuizRecord{read(kSection1, 1), read(kSection1, 2), read(kSection1, 3), read(kSection1, 4),
                      read(kSection2, 5), read(kSection2, 6), read(kSection2, 7), read(kSection2, 8)};
}

bool writeQuizRecord(common::SettingsStore &store, const QuizRecord &record)
{
    QList<QPair<QString, int>> first;
    QList<QPair<QString, int>> second;
    for (int key = 1; key <= kRecordKeys; ++key)
        (key <= 4 ? first : second).append({QString::number(key), record.byKey(key)});
    const bool savedFirst = store.writeInts(kSection1, first);
    const bool savedSecond = store.writeInts(kSection2, second);
    return savedFirst && savedSecond;
}

Round::Round(const QuizRecord &stored)
    : m_record(stored)
    , m_questionNo(stored.beginnerNo)
{
    if (m_record.beginnerNo == 0) {
        // First run: each level at its first question, sound off. 初級 is
        // counted on from its number, so the round begins one before it.
        m_questionNo = 100;
        m_record.beginnerNo = 101;
        m_record.intermediateNo = 201;
        m_record.advancedNo = 301;
        m_record.soundOn = 0;
    }
    if (m_record.lastVersion == kMisstoredVersion)
        m_record.lastVersion = kMisstoredVersionMeant;

    if (std::optional<Greeting> greeting = versionGreeting(m_record.useCount, m_record.lastVersion)) {
        m_greeting = greeting->text;
        if (greeting->restartCount)
            m_record.useCount = 0;
    }
    // The hint is read against the count after a restart, and replaces the
    // version greeting.
    if (std::optional<QString> hint = hiddenProgramHint(m_record.useCount))
        m_greeting = *hint;
    m_record.useCount = qMin(m_record.useCount + 1, kLargestCount);
}

void Round::setKeys(const AnswerKeys &keys)
{
    m_keys = keys;
    // Numbers stored while longer question files were in place would never
    // reach their level's end number again.
    if (!questionInLevel(m_keys, 1, m_record.beginnerNo)) {
        m_record.beginnerNo = 101;
        m_questionNo = 100;
    }
    for (int level = 2; level <= kLevelCount; ++level) {
        if (!questionInLevel(m_keys, level, m_record.reached(level)))
            m_record.reached(level) = 100 * level + 1;
    }
}

Round::Step Round::next()
{
    // A level's number that reaches its end number wraps to the level's
    // first question.
    m_questionNo += 1;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (m_questionNo == m_keys.levelEnd[level])
            m_questionNo = 100 * level + 1;
    }

    Step step;
    step.roundStep = m_roundStep;
    if (m_roundStep > kRoundLength) {
        // The round's end: 上級 keeps the number after its last question,
        // and the next round counts 初級 on from its stored number.
        m_record.advancedNo = m_questionNo;
        step.roundEnd = true;
        step.percentage = percentage(m_score);
        m_roundStep = 1;
        m_questionNo = m_record.beginnerNo;
        m_score = 0;
        return step;
    }

    const int level = levelOfStep(m_roundStep);
    if (level > 1 && m_roundStep == firstStepOf(level)) {
        // Leaving a level stores the number after the last one asked; the
        // next level starts with its stored number itself.
        m_record.reached(level - 1) = m_questionNo;
        m_questionNo = m_record.reached(level);
    }
    // A 初級 number that is none of its questions (keys not set) starts the
    // level at its first question.
    if (level == 1 && !questionInLevel(m_keys, 1, m_questionNo))
        m_questionNo = 101;
    m_levelBase = 100 * level;
    m_record.reached(level) = m_questionNo;

    step.level = level;
    step.questionNo = m_questionNo;
    m_roundStep += 1;
    return step;
}

void Round::questionUnreadable()
{
    // As at the round's end: 初級 is counted on from its stored number, so
    // the player's place there is kept whichever level's file failed, and
    // the new round scores from nothing.
    m_roundStep = 1;
    m_questionNo = m_record.beginnerNo;
    m_score = 0;
}

Round::Judgement Round::judge(int answer) const
{
    // Every question has a key digit: the key file was checked at start-up.
    const QString &keyLine = m_keys.keyLines[m_levelBase / 100];
    const int k = m_questionNo - m_levelBase;
    const QChar key = k >= 1 && k <= keyLine.size() ? keyLine.at(k - 1) : QChar();
    Judgement judgement;
    judgement.correct = key >= QLatin1Char('0') && key <= QLatin1Char('9') && answer == key.digitValue();
    if (m_record.soundOn == 1)
        judgement.sound = judgement.correct ? QStringLiteral("PINPON.WAV") : QStringLiteral("PASS.WAV");
    return judgement;
}

void Round::count(const Judgement &judgement)
{
    if (judgement.correct)
        m_score += 1;
}

bool Round::toggleSound()
{
    m_record.soundOn = m_record.soundOn != 0 ? 0 : 1;
    return soundOn();
}

QuizRecord Round::recordToStore() const
{
    QuizRecord record = m_record;
    record.lastVersion = versionNumber();
    return record;
}

} // namespace quendrilo
