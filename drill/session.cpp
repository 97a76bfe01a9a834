/*
 * Implements the drill as a counter driven by next(): every step raises the problem number, and
 * once the number passes the chosen count the step carries the score line while the number and
 * tally go back to zero with a fresh seed. Otherwise next() draws two operands, arranges them for
 * the operation and keeps the answer text for answer() to compare.
 */
#include "session.h"

namespace brenquist {

Session::Session(const SettingsKeeper &settings)
    : m_settings(settings)
{
}

const DrillSettings &Session::settings() const
{
    return m_settings.settings(SettingsKeeper::Copy::Drill);
}

void Session::restart()
{
    m_random.reseedFromClock();
    m_problemNo = 0;
    m_rightCount = 0;
    m_wrongCount = 0;
}

Session::Step Session::start(QChar operation)
{
    m_operation = operation;
    return next();
}

Session::Step Session::goOn()
{
    m_answerOnView = false;
    return next();
}

Session::Step Session::finish()
{
    m_answerOnView = false;
    // Jumping to the count makes next() reach count + 1 at once: with 10 problems and problem 4 on
    // view, finish gives 11 and the score of the answers given so far.
    m_problemNo = settings().problemCount;
    return next();
}

Session::Step Session::next()
{
    Step step;
    ++m_problemNo;
    step.withdrawnCount = optionIndex(kProblemCountValues, m_problemNo);

    if (m_problemNo == settings().problemCount + 1) {
        step.drillEnd = true;
        step.text = scoreText(m_rightCount, m_wrongCount);
        step.countsRestored = true;
        m_problemNo = 0;
        m_rightCount = 0;
        m_wrongCount = 0;
        m_random.reseedFromClock();
        return step;
    }

    const int a = drawOperand(settings().maxNumber, nextRandom());
    const int b = drawOperand(settings().maxNumber, nextRandom());
    m_problem = arrangeOperands(m_operation, a, b);
    m_answerText = brenquist::answerText(m_operation, m_problem);
    m_shownDisplayTime = qMax(0, int(settings().displayTime));
    step.text = problemText(m_problemNo, m_problem, m_operation);
    step.displayTime = m_shownDisplayTime;
    return step;
}

Session::Verdict Session::answer(const QString &reply)
{
    Verdict verdict;
    // Neither side is trimmed or parsed as a number, so any difference in the characters counts as
    // wrong.
    verdict.right = reply == m_answerText;
    if (verdict.right) {
        ++m_rightCount;
        verdict.text = QStringLiteral("よくできました！");
    } else {
        ++m_wrongCount;
        verdict.text = QStringLiteral("残念でした答えは%1でした").arg(m_answerText);
    }
    m_answerOnView = true;
    return verdict;
}

bool Session::hidesProblemOnTick() const
{
    return m_shownDisplayTime != kDisplayForever && !m_answerOnView;
}

float Session::nextRandom()
{
    // An empty function counts as unset, so the clock-seeded generator is used.
    return m_randomSource ? m_randomSource() : m_random.next();
}

} // namespace brenquist
