#pragma once
// The picture window: a borderless picture that closes when it is clicked.

#include <QWidget>

namespace common {
class Label;
}

namespace tollimark {

class Form14 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form14(QWidget *parent = nullptr);

    common::Label *Image1 = nullptr;

private:
    void Image1_MouseUp();
};

} // namespace tollimark
