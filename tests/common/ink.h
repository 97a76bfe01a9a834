#pragma once
// Where a control's text lies in a grab of it: the pixels that are not the
// control's background. Texts are judged as a user sees them.

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace ink {

// Whether `pixel` shows something on `background`: some ink, faint edges
// of the letters included.
inline bool marks(QRgb pixel, QRgb background)
{
    constexpr int kTolerance = 24;
    return std::abs(qRed(pixel) - qRed(background)) > kTolerance
        || std::abs(qGreen(pixel) - qGreen(background)) > kTolerance
        || std::abs(qBlue(pixel) - qBlue(background)) > kTolerance;
}

// Whether `pixel` is the body of a letter (dark or coloured well away from
// the background), not the faint edge between two letters.
inline bool body(QRgb pixel, QRgb background)
{
    constexpr int kBody = 128;
    return std::abs(qGray(pixel) - qGray(background)) > kBody;
}

// The smallest rectangle of `area` that holds every marked pixel; null when
// there is none.
inline QRect bounds(const QImage &image, const QRect &area, QRgb background)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (marks(image.pixel(x, y), background))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Whether any pixel along the edge of `area` (its outermost rows and
// columns) is marked.
inline bool touchesEdge(const QImage &image, const QRect &area, QRgb background)
{
    for (int x = area.left(); x <= area.right(); ++x) {
        if (marks(image.pixel(x, area.top()), background) || marks(image.pixel(x, area.bottom()), background))
            return true;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (marks(image.pixel(area.left(), y), background) || marks(image.pixel(area.right(), y), background))
            return true;
    }
    return false;
}

// The runs of neighbouring columns (or rows) of `area` that hold a letter's
// body.
inline int runs(const QImage &image, const QRect &area, QRgb background, bool columns)
{
    const int first = columns ? area.left() : area.top();
    const int last = columns ? area.right() : area.bottom();
    const int acrossFirst = columns ? area.top() : area.left();
    const int acrossLast = columns ? area.bottom() : area.right();
    int count = 0;
    bool inRun = false;
    for (int i = first; i <= last; ++i) {
        bool inked = false;
        for (int j = acrossFirst; j <= acrossLast && !inked; ++j)
            inked = body(columns ? image.pixel(i, j) : image.pixel(j, i), background);
        count += inked && !inRun;
        inRun = inked;
    }
    return count;
}

// One run of columns per character of a line whose characters stand apart.
inline int columnRuns(const QImage &image, const QRect &area, QRgb background)
{
    return runs(image, area, background, true);
}

// Two runs of rows for an exclamation mark whose dot stands apart from its
// stroke.
inline int rowRuns(const QImage &image, const QRect &area, QRgb background)
{
    return runs(image, area, background, false);
}

// Text on a forced ground as a dark desktop palette must leave it: the
// pixels of `area` that are the body of a letter (dark), or -1 when some
// pixel that is not the ground is lighter than it (light text).
inline int darkLetters(const QImage &image, const QRect &area, QRgb ground)
{
    int letters = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!marks(pixel, ground))
                continue;
            if (qGray(pixel) > qGray(ground))
                return -1;
            letters += qGray(pixel) < 64;
        }
    }
    return letters;
}

} // namespace ink
