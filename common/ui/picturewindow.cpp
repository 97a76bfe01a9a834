#include "picturewindow.h"

#include "keyboardaccess.h"
#include "label.h"
#include "pictures.h"
#include "placement.h"
#include "units.h"

namespace common {

PictureWindow::PictureWindow(int width, int height, const QRect &pictureTwips, const QString &resource,
                             QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept out of the task bar, yet the program runs on while it is open.
    setAttribute(Qt::WA_QuitOnClose);
    setCursor(Qt::IBeamCursor);
    fixSize(this, QSize(px(width), px(height)));

    picture = new Label(QString(), this);
    placeTwips(picture, pictureTwips.x(), pictureTwips.y(), pictureTwips.width(), pictureTwips.height());
    picture->setScaledContents(true);
    picture->setPixmap(suitePicture(resource, picture->size()));
    picture->setCursor(Qt::IBeamCursor);
    connect(picture, &Label::mouseUp, this, &QWidget::close);

    // A click anywhere closes the window; by keys, Space, Return or Escape.
    setAccessibleWindowRole(this, WindowRole::Dialog);
    setAccessibleName(QStringLiteral("写真"));
    makeClickable(picture, QStringLiteral("山の写真と聖書の言葉"));
    picture->setFocus();
    closeOnEscape(this);

    centreOnScreen(this);
}

} // namespace common
