#include "form1.h"

#include "common/pictures.h"
#include "common/ui.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace tollimark {

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(common::suiteIcon(QStringLiteral(":/launcher/suite.png")));
    common::setBackColor(this, Qt::white);
    common::resizeTwips(this, 5772, 4212);

    Text1 = new QPlainTextEdit(this);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    common::placeTwips(Text1, 360, 0, 5415, 4215);
    Text1->viewport()->installEventFilter(this);

    Command1 = new common::GraphicalButton(QStringLiteral("ＯＫ"), this);
    Command1->setBackColor(Qt::white);
    Command1->setFont(common::windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    Command1->setCursor(common::pointingHandCursor());
    common::placeTwips(Command1, 4920, 3960, 615, 255);
    Command1->raise();
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Form_Load();
}

void Form1::Form_Load()
{
    Text1->setFont(common::windowFont(QStringLiteral("ＭＳ ゴシック"), 9));
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease)
        Text1_MouseUp();
    return QWidget::eventFilter(watched, event);
}

void Form1::Text1_MouseUp()
{
    // A click in the text hands the focus to OK, so the box keeps no caret.
    Command1->setFocus();
}

void Form1::Command1_Click()
{
    close();
}

} // namespace tollimark
