#pragma once
// The about box's picture window: a borderless picture that closes when it
// is clicked.

#include "common/ui/picturewindow.h"

namespace tollimark {

class AboutPictureWindow final : public common::PictureWindow
{
    Q_OBJECT
public:
    explicit AboutPictureWindow(QWidget *parent = nullptr);
};

} // namespace tollimark
