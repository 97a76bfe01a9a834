#pragma once
// The picture window: a borderless picture that closes when it is clicked.

#include "common/ui/picturewindow.h"

namespace tollimark {

class Form14 final : public common::PictureWindow
{
    Q_OBJECT
public:
    explicit Form14(QWidget *parent = nullptr);
};

} // namespace tollimark
