#pragma once
// Form9: the version window, opened from the 初級 label. It shows the
// program's version and release date and how often the quiz has been used
// (the count stored by the last normal shut-down).

#include <QWidget>


namespace common {
class Frame;
class GraphicalButton;
class Label;
} // namespace common

namespace quendrilo {

class Form9 final : public QWidget
{
    Q_OBJECT
public:
    // Reads the version and the stored count at once (the window's load).
    explicit Form9(QWidget *parent = nullptr);

    common::Frame *Frame1 = nullptr;
    common::Label *Image1 = nullptr;
    common::Label *Label1 = nullptr;
    common::Label *Label2 = nullptr;
    common::Label *Label3 = nullptr;
    common::Label *Label4 = nullptr;
    common::Label *Label5 = nullptr;
    common::Label *Label6 = nullptr;
    common::Label *Label7 = nullptr;
    common::GraphicalButton *Command1 = nullptr;

private:
    void Form_Load();
    void Command1_Click();
};

} // namespace quendrilo
