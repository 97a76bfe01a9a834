#include "form8.h"

#include "form7.h"
#include "quizlogic.h"

#include "common/pictures.h"
#include "common/textfile.h"
#include "common/ui.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace quendrilo {

Form8::Form8(const QString &appFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_appFolder(appFolder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quendriloについて"));
    setWindowIcon(common::suiteIcon(QStringLiteral(":/quiz/icon.png")));
    common::setBackColor(this, Qt::white);
    setFixedSize(common::px(5760), common::px(4200));

    Text1 = new QPlainTextEdit(this);
    common::placeTwips(Text1, 360, 0, 5415, 4215);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette textPal = Text1->palette();
    textPal.setColor(QPalette::Base, Qt::white);
    textPal.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(textPal);
    Text1->viewport()->installEventFilter(this);

    Command1 = new common::GraphicalButton(QStringLiteral("ＯＫ"), this);
    common::placeTwips(Command1, 4920, 3960, 615, 255);
    Command1->setBackColor(Qt::white);
    Command1->setFont(common::windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    Command1->setCursor(common::pointingHandCursor());
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);

    Form_Load();
}

void Form8::Form_Load()
{
    Text1->setFont(common::windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    const std::optional<QStringList> lines = common::readTextLines(explanationFilePath(m_appFolder));
    if (!lines) {
        common::messageBox(this, Form7::title(),
                           QStringLiteral("\\Quendriloその２\\Quendriloについて.txt が見つかりません。"));
        Text1->setPlainText(QStringLiteral("ファイルが見つかりませんでした。\n")
                            + QStringLiteral("「Quendriloその２」フォルダーの中に「Quendriloについて」"
                                             "textファイルがあるかご確認ください。"));
        return;
    }
    QString text;
    for (const QString &line : *lines)
        text += line + QLatin1Char('\n');
    Text1->setPlainText(common::breakLongLines(text));
}

void Form8::Command1_Click()
{
    close();
}

void Form8::Text1_MouseUp()
{
    Command1->setFocus();
}

bool Form8::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease)
        Text1_MouseUp();
    return QWidget::eventFilter(watched, event);
}

} // namespace quendrilo
