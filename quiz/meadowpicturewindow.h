#pragma once
// The first picture of the hidden program, opened by its code typed over
// the 中級 label: mountains over a meadow, with the verse. A borderless
// window filled by the stretched picture that closes when any mouse button
// is released over it.

#include "common/ui/picturewindow.h"

namespace quendrilo {

class MeadowPictureWindow final : public common::PictureWindow
{
    Q_OBJECT
public:
    explicit MeadowPictureWindow(QWidget *parent = nullptr);
};

} // namespace quendrilo
