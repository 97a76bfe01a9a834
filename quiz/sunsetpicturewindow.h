#pragma once
// The second picture of the hidden program, opened by its code typed over
// the 中級 label: a sunset over mountains, with the same verse as the
// meadow picture. A borderless window filled by the stretched picture that
// closes when any mouse button is released over it.

#include "common/ui/picturewindow.h"

namespace quendrilo {

class SunsetPictureWindow final : public common::PictureWindow
{
    Q_OBJECT
public:
    explicit SunsetPictureWindow(QWidget *parent = nullptr);
};

} // namespace quendrilo
