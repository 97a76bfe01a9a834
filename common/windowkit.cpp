/*
 * Builds the two shared windows from their designs. TextViewer places a text box and an OK button
 * at fixed twip positions and closes when OK is clicked or Escape is pressed. PictureWindow shows
 * one scaled picture and closes on a mouse release over it or on Escape. Both delete themselves
 * when closed, so a plain pointer to one must not be used after it closes.
 */
#include "windowkit.h"

#include "pictures.h"
#include "textfile.h"
#include "ui.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace common {

TextViewer::TextViewer(const Design &design, QWidget *parent)
    : QWidget(parent, design.fixedBorder ? kFixedSingleBorder : Qt::WindowFlags(Qt::Window))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(this, Qt::white);
    // A fixed border fixes the size (minimum equals maximum); otherwise resizeTwips leaves the
    // window sizable.
    if (design.fixedBorder)
        setFixedSize(px(design.width), px(design.height));
    else
        resizeTwips(this, design.width, design.height);

    Text1 = new QPlainTextEdit(this);
    // The controls keep these twip places whatever the design's size. OK, at 4920, 3960, lies
    // inside the text box's area, and because it is created later it is drawn over the box's lower
    // right.
    placeTwips(Text1, 360, 0, 5415, 4215);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setBaseColor(Text1, Qt::white);
    setTextColor(Text1, Qt::black);
    Text1->setFont(windowFont(design.textFace, 9));
    // Mouse events go to the viewport, not to the QPlainTextEdit itself, so the filter is put
    // there.
    Text1->viewport()->installEventFilter(this);

    Command1 = new GraphicalButton(QStringLiteral("ＯＫ"), this);
    placeTwips(Command1, 4920, 3960, 615, 255);
    Command1->setBackColor(Qt::white);
    Command1->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    Command1->setCursor(pointingHandCursor());
    connect(Command1, &QPushButton::clicked, this, &TextViewer::Command1_Click);

    setAccessibleWindowRole(this, WindowRole::Dialog);
    setAccessibleBox(Text1, QStringLiteral("説明文"));
    // Escape clicks OK, so the keyboard and the mouse close the window by the same path.
    closeOnEscape(this, [this] { Command1->click(); });
}

void TextViewer::showLines(const QStringList &lines)
{
    QString text;
    // For {"a", "b"} the text is "a\nb\n"; an empty list gives an empty text.
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    Text1->setPlainText(breakLongLines(text));
}

bool TextViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease)
        Text1_MouseUp();
    // The release is not swallowed, so the text box still handles the click.
    return QWidget::eventFilter(watched, event);
}

void TextViewer::Text1_MouseUp()
{
    Command1->setFocus();
}

void TextViewer::Command1_Click()
{
    close();
}

PictureWindow::PictureWindow(int width, int height, const QRect &imageTwips, const QString &picture,
                             QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept out of the task bar, yet the program runs on while it is open.
    setAttribute(Qt::WA_QuitOnClose);
    setCursor(Qt::IBeamCursor);
    setFixedSize(px(width), px(height));

    Image1 = new Label(QString(), this);
    // The picture is stretched over imageTwips by setScaledContents, inside the fixed window size.
    placeTwips(Image1, imageTwips.x(), imageTwips.y(), imageTwips.width(), imageTwips.height());
    Image1->setScaledContents(true);
    Image1->setPixmap(suitePicture(picture));
    Image1->setCursor(Qt::IBeamCursor);
    connect(Image1, &Label::mouseUp, this, &PictureWindow::Image1_MouseUp);

    // A click anywhere closes the window; by keys, Space, Return or Escape.
    setAccessibleWindowRole(this, WindowRole::Dialog);
    setAccessibleName(QStringLiteral("写真"));
    makeClickable(Image1, QStringLiteral("山の写真と聖書の言葉"));
    // The image takes the focus so that the keys set up by makeClickable reach it.
    Image1->setFocus();
    closeOnEscape(this, [this] { Image1_MouseUp(); });

    centreOnScreen(this);
}

void PictureWindow::Image1_MouseUp()
{
    close();
}

} // namespace common
