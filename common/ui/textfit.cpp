#include "textfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace common {

namespace {

// The clear pixels kept between a text's ink and the left and right edges
// of its box.
constexpr qreal kTextClearance = 1;

// How a text lays out in lines.
struct TextLines
{
    int count = 0;
    qreal widestInk = 0; // the widest line's ink and advance, from the line's start
    QRectF lastInk;      // of the last line
};

// Laying out stops as soon as there are more than `maxLines` lines or a line
// wider than `maxInk`: the text does not fit then, and a long text (a file's
// line of a megabyte) must not be laid out whole for every size tried.
TextLines layOut(const QFont &font, const QString &text, qreal wrapWidth, int maxLines, qreal maxInk)
{
    QStringView plain(text);
    // Empty lines at the end hold nothing to read.
    while (plain.endsWith(u'\n') || plain.endsWith(u'\r'))
        plain.chop(1);
    const QFontMetricsF metrics(font);
    QTextOption option;
    // Breaking between words only, as labels and buttons do: a box that
    // breaks long words too shows no more lines than this.
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    TextLines lines;
    // Paragraphs end at CR, LF or CR LF; each is taken when it is reached.
    for (qsizetype start = 0;;) {
        qsizetype end = start;
        while (end < plain.size() && plain[end] != u'\n' && plain[end] != u'\r')
            ++end;
        const QString paragraph = plain.mid(start, end - start).toString();
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (wrapWidth > 0)
                line.setLineWidth(wrapWidth);
            // The ink may stand out of the advance (italics, thickened strokes).
            lines.lastInk = metrics.tightBoundingRect(paragraph.mid(line.textStart(), line.textLength()));
            const qreal extent = std::max(line.naturalTextWidth(), lines.lastInk.right())
                - std::min<qreal>(0, lines.lastInk.left());
            lines.widestInk = std::max(lines.widestInk, extent);
            if (++lines.count > maxLines || lines.widestInk > maxInk) {
                layout.endLayout();
                return lines;
            }
        }
        layout.endLayout();
        if (end == plain.size())
            return lines;
        start = end + (plain[end] == u'\r' && end + 1 < plain.size() && plain[end + 1] == u'\n' ? 2 : 1);
    }
}

} // namespace

bool textFits(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth)
{
    if (box.width() <= 2 * kTextClearance || box.height() <= 0)
        return false;
    const QFontMetricsF metrics(font);
    const int maxLines = std::max(1, int((box.height() + metrics.leading()) / metrics.lineSpacing()));
    const TextLines lines = layOut(font, text, wrapWidth, maxLines, box.width() - 2 * kTextClearance);
    if (lines.widestInk > box.width() - 2 * kTextClearance)
        return false;
    // One line may fill its box up to its ink, with a clear pixel above and
    // below; lines under one another need their full spacing.
    if (lines.count == 1)
        return lines.lastInk.height() + 2 * kTextClearance <= box.height();
    return lines.count * metrics.lineSpacing() - metrics.leading() <= box.height();
}

QFont fittingFont(const QFont &font, const QString &text, const QSizeF &box, qreal wrapWidth)
{
    if (textFits(font, text, box, wrapWidth))
        return font;
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QFont smaller = font;
    while (pixels > kSmallestTextPixels) {
        smaller.setPixelSize(--pixels);
        if (textFits(smaller, text, box, wrapWidth))
            break;
    }
    return smaller;
}

void fitFont(QWidget *control, const QFont &designFont)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const int margin = label->margin();
        QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A framed label without an indent of its own keeps half an "x" clear
        // on its aligned side.
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? QFontMetrics(designFont).horizontalAdvance(u'x') / 2 : 0;
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        else if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        label->setFont(fittingFont(designFont, label->text(), area.size(), label->wordWrap() ? area.width() : 0));
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        area = area.marginsRemoved(box->textMargins());
        // A line edit keeps two pixels on either side of its text and one
        // above and below.
        area.adjust(2, 1, -2, -1);
        box->setFont(fittingFont(designFont, box->text(), area.size()));
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        // Lines begin after the document's margin and break at its width;
        // ink standing out of a full line shows in the right-hand margin.
        const qreal margin = edit->document()->documentMargin();
        const QRectF area = QRectF(edit->contentsRect()).adjusted(margin, margin, 0, -margin);
        const qreal wrapWidth = edit->lineWrapMode() == QPlainTextEdit::NoWrap ? 0 : area.width() - margin;
        edit->setFont(fittingFont(designFont, edit->toPlainText(), area.size(), wrapWidth));
    } else if (control) {
        control->setFont(designFont);
    }
}

} // namespace common
