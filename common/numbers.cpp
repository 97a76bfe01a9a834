#include "numbers.h"

#include <QByteArray>

#include <cmath>
#include <locale.h>
#include <stdlib.h>

namespace common {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Value of c as a digit of the given base, or -1. Only ASCII counts, so
// full-width digits end a number.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

double radixNumber(QStringView digits, int base)
{
    double value = 0;
    for (const QChar c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            break;
        value = value * base + d;
    }
    return value;
}

} // namespace

double leadingNumber(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            s.append(c);
    }

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H')
            return radixNumber(QStringView(s).mid(2), 16);
        if (kind == u'O')
            return radixNumber(QStringView(s).mid(2), 8);
        return 0;
    }

    // Collect the leading decimal number as plain ASCII for the C-locale
    // conversion; the box's own text never reaches a locale-aware parser.
    QByteArray number;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number.append(char(s[i++].unicode()));
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < s.size(); ++i) {
        if (isAsciiDigit(s[i])) {
            seenDigit = true;
            number.append(char(s[i].unicode()));
        } else if (s[i] == u'.' && !seenPoint) {
            seenPoint = true;
            number.append('.');
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0;

    // An exponent counts only when it is complete.
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent.append(char(s[j++].unicode()));
        const qsizetype firstDigit = j;
        while (j < s.size() && isAsciiDigit(s[j]))
            exponent.append(char(s[j++].unicode()));
        if (j > firstDigit)
            number.append(exponent);
    }

    // The C locale's reading, whatever the user's locale: "." is the only
    // decimal mark. Out of range, an overflow gives an infinity and an
    // underflow 0 (or a subnormal), as the reader promises.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.constData(), nullptr, cLocale);
}

QString formatHashDotHashZero(double value)
{
    if (std::isnan(value))
        return QStringLiteral("？");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");

    // Fifteen significant digits as "d.dddddddddddddde±x": the figure as the
    // user would read it, so 1.305 (stored as 1.30499…) rounds up.
    constexpr int kSignificant = 15;
    const QString scientific = QString::number(std::fabs(value), 'e', kSignificant - 1);
    const qsizetype ePos = scientific.indexOf(u'e');
    QString digits = scientific.left(ePos);
    digits.remove(1, 1); // the point after the first digit
    const int exponent = scientific.mid(ePos + 1).toInt();

    // Split into whole part and fraction, padding with zeros either side.
    const int pointPos = exponent + 1; // digits before the point
    QString whole;
    QString fraction;
    if (pointPos <= 0) {
        fraction = QString(-pointPos, u'0') + digits;
    } else if (pointPos >= digits.size()) {
        whole = digits + QString(pointPos - digits.size(), u'0');
    } else {
        whole = digits.left(pointPos);
        fraction = digits.mid(pointPos);
    }
    fraction = fraction.leftJustified(3, u'0');

    // Round to hundredths, half away from zero, carrying through the digits.
    QString kept = whole + fraction.left(2);
    if (fraction[2] >= u'5') {
        qsizetype k = kept.size() - 1;
        while (k >= 0 && kept[k] == u'9') {
            kept[k] = u'0';
            --k;
        }
        if (k >= 0)
            kept[k] = QChar(kept[k].unicode() + 1);
        else
            kept.prepend(u'1');
    }

    QString wholePart = kept.left(kept.size() - 2);
    while (wholePart.startsWith(u'0'))
        wholePart.remove(0, 1);
    const QString result = wholePart + u'.' + kept.right(2);
    const bool isZero = wholePart.isEmpty() && kept.endsWith(QLatin1String("00"));
    return value < 0 && !isZero ? u'-' + result : result;
}

} // namespace common
