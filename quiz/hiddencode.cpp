#include "hiddencode.h"

#include <QChar>
#include <QString>

namespace quendrilo {

bool isCodeDigit(int digit)
{
    const QChar c(QLatin1Char(char('0' + digit)));
    return QString::number(kMeadowPictureCode).contains(c) || QString::number(kSunsetPictureCode).contains(c);
}

int codeStep(int entry, int digit)
{
    const QString typed = (entry == 0 ? QString() : QString::number(entry)) + QString::number(digit);
    if (QString::number(kMeadowPictureCode).startsWith(typed) || QString::number(kSunsetPictureCode).startsWith(typed))
        return entry * 10 + digit;
    if (QString::number(kMeadowPictureCode).startsWith(QString::number(digit)))
        return digit;
    return entry;
}

} // namespace quendrilo
