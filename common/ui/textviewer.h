#pragma once
// A text read from a file, in a white window with an OK button that closes
// it: the launcher's description viewer and the quiz's explanation window
// are small subclasses that give the design (sizes, border, face). The text
// box takes no caret: a click in it hands the focus to OK.

#include "fonts.h"

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace common {

class GraphicalButton;

class TextViewer : public QWidget
{
    Q_OBJECT
public:
    QPlainTextEdit *textBox = nullptr;
    GraphicalButton *okButton = nullptr;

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
        FontFace textFace; // the face of the 9-point text
    };
    TextViewer(const Design &design, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace common
