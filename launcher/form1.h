#pragma once
// The description viewer: shows one program's description text. The menu
// keeps a single viewer and refills it for each description.

#include <QWidget>

class QPlainTextEdit;

namespace common {
class GraphicalButton;
}

namespace tollimark {

class Form1 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    QPlainTextEdit *Text1 = nullptr;
    common::GraphicalButton *Command1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Text1_MouseUp();
    void Command1_Click();
};

} // namespace tollimark
