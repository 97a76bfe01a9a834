#pragma once
// The about box: a borderless elliptic window with the suite's name, the
// launcher's version and an OK button. Its small picture leads to the
// picture window.

#include <QWidget>

class QFrame;

namespace common {
class GraphicalButton;
class Label;
} // namespace common

namespace tollimark {

class Form2 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    QFrame *Frame1 = nullptr;
    common::Label *Label1 = nullptr;
    common::Label *Label2 = nullptr;
    common::Label *Label3 = nullptr;
    common::Label *Image1 = nullptr;
    common::GraphicalButton *Command1 = nullptr;

    // "バージョン  " + major + "." + minor and revision run together.
    static QString versionLine(int major, int minor, int revision);

private:
    void Form_Load();
    void Command1_Click();
    void Image1_MouseUp();
};

} // namespace tollimark
