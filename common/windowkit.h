#pragma once
// The windows that the launcher and the quiz show alike, written once: a
// text viewer with an OK button (the launcher's description viewer Form1,
// the quiz's explanation window Form8) and a borderless picture that closes
// when it is clicked (the launcher's Form14, the quiz's Form14 and Form15).
// Each program names its windows as it always has, as small subclasses that
// give the design: sizes, border, face, picture, icon.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace common {

class GraphicalButton;
class Label;

// A text read from a file, in a white window with an OK button that closes
// it. The text box takes no caret: a click in it hands the focus to OK.
class TextViewer : public QWidget
{
    Q_OBJECT
public:
    QPlainTextEdit *Text1 = nullptr;
    GraphicalButton *Command1 = nullptr;

    // Shows the lines of a file, each followed by a line end (so a file that
    // is not empty ends with one); long lines in pieces (breakLongLines).
    void showLines(const QStringList &lines);

protected:
    struct Design
    {
        int width = 0; // the window's client area, in twips
        int height = 0;
        // A fixed single border without minimise and maximise boxes; else an
        // ordinary sizable window.
        bool fixedBorder = false;
        QString textFace; // the face of the 9-point text
    };
    TextViewer(const Design &design, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Text1_MouseUp();
    void Command1_Click();
};

// A borderless window filled by one stretched picture, kept out of the task
// bar (the program runs on while it is open), that closes when any mouse
// button is released over it.
class PictureWindow : public QWidget
{
    Q_OBJECT
public:
    Label *Image1 = nullptr;

protected:
    // The window's size and the picture's place in twips; `picture` is one of
    // the program's resources.
    PictureWindow(int width, int height, const QRect &imageTwips, const QString &picture, QWidget *parent);

private:
    void Image1_MouseUp();
};

} // namespace common
