/*
 * A white window with a wrapping text box and an OK button that closes it, deleting itself on
 * close. showLines() fills the box, and the constructor's event filter on the box's viewport moves
 * focus to OK after any click in the text.
 */
#include "textviewer.h"

#include "graphicalbutton.h"
#include "keyboardaccess.h"
#include "mouse.h"
#include "palette.h"
#include "placement.h"
#include "units.h"

#include "common/textfile.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace common {

TextViewer::TextViewer(const Design &design, QWidget *parent)
    : QWidget(parent, design.fixedBorder ? kFixedSingleBorder : Qt::WindowFlags(Qt::Window))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(this, Qt::white);
    // A fixed border takes its size through fixSize(), which on Wayland may also add the program's
    // own title bar.
    if (design.fixedBorder)
        fixSize(this, QSize(px(design.width), px(design.height)));
    else
        resizeTwips(this, design.width, design.height);

    textBox = new QPlainTextEdit(this);
    placeTwips(textBox, 360, 0, 5415, 4215);
    textBox->setFrameShape(QFrame::NoFrame);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setBaseColor(textBox, Qt::white);
    setTextColor(textBox, Qt::black);
    textBox->setFont(windowFont(design.textFace, 9));
    // Mouse events in a plain text edit arrive at its viewport, not at the box itself.
    textBox->viewport()->installEventFilter(this);

    okButton = new GraphicalButton(QStringLiteral("ＯＫ"), this);
    placeTwips(okButton, 4920, 3960, 615, 255);
    okButton->setBackColor(Qt::white);
    okButton->setFont(windowFont(kProportionalGothicFace, 9, true));
    okButton->setCursor(pointingHandCursor());
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);

    setAccessibleWindowRole(this, WindowRole::Dialog);
    setAccessibleBox(textBox, QStringLiteral("説明文"));
    // Escape presses OK, so it closes the window the same way.
    closeOnEscape(this, [this] { okButton->click(); });
}

void TextViewer::showLines(const QStringList &lines)
{
    QString text;
    // Every line, the last one included, ends with a newline; an empty list gives an empty text.
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    textBox->setPlainText(breakLongLines(text));
}

bool TextViewer::eventFilter(QObject *watched, QEvent *event)
{
    // A click in the text leaves no caret there: the focus goes to OK.
    if (watched == textBox->viewport() && event->type() == QEvent::MouseButtonRelease)
        okButton->setFocus();
    // The release is not consumed, so the text box still handles it.
    return QWidget::eventFilter(watched, event);
}

} // namespace common
