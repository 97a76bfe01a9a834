#pragma once
// A borderless window filled by one stretched picture, kept out of the task
// bar (the program runs on while it is open), that closes when any mouse
// button is released over it: the launcher's picture and the quiz's two
// hidden pictures are small subclasses that give the size and the picture.

#include <QRect>
#include <QString>
#include <QWidget>

namespace common {

class Label;

class PictureWindow : public QWidget
{
    Q_OBJECT
public:
    Label *picture = nullptr;

protected:
    // The window's size and the picture's place in twips; `resource` is one
    // of the program's pictures.
    PictureWindow(int width, int height, const QRect &pictureTwips, const QString &resource, QWidget *parent);
};

} // namespace common
