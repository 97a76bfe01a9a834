#pragma once
// Form14 and Form15: the two pictures of the hidden program, each a
// borderless window filled by one stretched picture that closes when any
// mouse button is released over it.

#include "common/ui/picturewindow.h"

namespace quendrilo {

// Mountains over a meadow, with the verse.
class Form14 final : public common::PictureWindow
{
    Q_OBJECT
public:
    explicit Form14(QWidget *parent = nullptr);
};

// A sunset over mountains, with the same verse.
class Form15 final : public common::PictureWindow
{
    Q_OBJECT
public:
    explicit Form15(QWidget *parent = nullptr);
};

} // namespace quendrilo
