#pragma once
// Form14 and Form15: the two pictures of the hidden program, each a
// borderless window filled by one stretched picture that closes when any
// mouse button is released over it.

#include <QWidget>

namespace common {
class Label;
}

namespace quendrilo {

class PictureWindow : public QWidget
{
    Q_OBJECT
public:
    common::Label *Image1 = nullptr;

protected:
    // Window and picture sizes in twips; the picture comes from resources.
    PictureWindow(int width, int height, const QRect &imageTwips, const QString &picture, QWidget *parent);

private:
    void Image1_MouseUp();
};

// Mountains over a meadow, with the verse.
class Form14 final : public PictureWindow
{
    Q_OBJECT
public:
    explicit Form14(QWidget *parent = nullptr);
};

// A sunset over mountains, with the same verse.
class Form15 final : public PictureWindow
{
    Q_OBJECT
public:
    explicit Form15(QWidget *parent = nullptr);
};

} // namespace quendrilo
