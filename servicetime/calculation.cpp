/*
 * Keeps the running hour and minute totals of one calculation and the stage it is in, and answers
 * the window's questions about texts and button states from that stage. Entering an amount adds
 * the leading number of the typed text to the matching total. calculate hands both totals to
 * carryMinutes and leaves the object in the result stage. From then on every entering method
 * returns at once.
 */
#include "calculation.h"

#include "servicetotal.h"

#include "common/numbers.h"

namespace hobrenzel {

namespace {

// What each stage shows: the prompt above the box, the unit right of it and
// the word left of it. The result reads "あなたの奉仕時間は" / "合計" [figure] "でした".
struct StageTexts
{
    QString prompt;
    QString unit;
    QString totalWord;
};

const StageTexts &textsOf(Calculation::Stage stage)
{
    static const StageTexts texts[] = {
        {QStringLiteral("時間を入力してください"), QStringLiteral("時間"), QString()},
        {QStringLiteral("分を入力してください"), QStringLiteral("分"), QString()},
        {QStringLiteral("あなたの奉仕時間は"), QStringLiteral("でした"), QStringLiteral("合計")},
    };
    // The table is indexed by the enum's value, so its rows must stay in Hours, Minutes, Result
    // order.
    return texts[static_cast<int>(stage)];
}

} // namespace

void Calculation::enterHours(QStringView typed)
{
    if (m_stage != Stage::Hours)
        return;
    m_hoursTotal = common::leadingNumber(typed) + m_hoursTotal;
}

void Calculation::enterMinutes(QStringView typed)
{
    if (m_stage == Stage::Result)
        return;
    // Minute entry from the hours stage also switches stages: typing 30 and pressing 分 adds 30
    // minutes and leaves the hours stage for good.
    m_stage = Stage::Minutes;
    m_minutesBegun = true;
    m_minutesTotal = common::leadingNumber(typed) + m_minutesTotal;
}

void Calculation::calculate()
{
    if (m_stage == Stage::Result)
        return;
    const ServiceTotal total = carryMinutes(m_hoursTotal, m_minutesTotal);
    m_hoursTotal = total.hours;
    m_minutesTotal = total.minutes;
    m_stage = Stage::Result;
}

bool Calculation::minutesButtonEnabled(bool boxEmpty) const
{
    return boxEmpty || m_stage == Stage::Minutes;
}

bool Calculation::calculateEnabled(bool boxEmpty) const
{
    return boxEmpty;
}

QString Calculation::prompt() const
{
    return textsOf(m_stage).prompt;
}

QString Calculation::unit() const
{
    return textsOf(m_stage).unit;
}

QString Calculation::totalWord() const
{
    return textsOf(m_stage).totalWord;
}

QString Calculation::minutesButtonCaption() const
{
    return m_minutesBegun ? QStringLiteral("入力") : QStringLiteral("分");
}

QString Calculation::figure() const
{
    if (m_stage != Stage::Result)
        return QString();
    return common::formatHashDotHashZero(packedFigure({m_hoursTotal, m_minutesTotal}));
}

} // namespace hobrenzel
