#include "calculation.h"

#include "servicetotal.h"

#include "common/numbers.h"

namespace hobrenzel {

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
    switch (m_stage) {
    case Stage::Hours:
        return QStringLiteral("時間を入力してください");
    case Stage::Minutes:
        return QStringLiteral("分を入力してください");
    case Stage::Result:
        break;
    }
    return QStringLiteral("あなたの奉仕時間は");
}

QString Calculation::unit() const
{
    switch (m_stage) {
    case Stage::Hours:
        return QStringLiteral("時間");
    case Stage::Minutes:
        return QStringLiteral("分");
    case Stage::Result:
        break;
    }
    return QStringLiteral("でした");
}

QString Calculation::totalWord() const
{
    return m_stage == Stage::Result ? QStringLiteral("合計") : QString();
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
