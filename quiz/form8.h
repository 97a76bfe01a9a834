#pragma once
// Form8: the explanation window. It shows how to play, read afresh from the
// data folder each time it opens; a missing file is reported and a notice
// takes the text's place.

#include <QWidget>

class QPlainTextEdit;

namespace common {
class GraphicalButton;
}

namespace quendrilo {

class Form8 final : public QWidget
{
    Q_OBJECT
public:
    // Loads the explanation at once (the window's load).
    explicit Form8(const QString &appFolder, QWidget *parent = nullptr);

    QPlainTextEdit *Text1 = nullptr;
    common::GraphicalButton *Command1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Command1_Click();
    void Text1_MouseUp();

    QString m_appFolder;
};

} // namespace quendrilo
