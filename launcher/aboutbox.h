#pragma once
// The about box: a borderless elliptic window with the suite's name, the
// launcher's version and an OK button. Its small picture leads to the
// picture window. Where the window system cuts windows to shapes, the
// ellipse is the window's shape; elsewhere the window is translucent and
// paints the ellipse, and the shape only limits where the pointer acts.

#include <QRegion>
#include <QWidget>

class QFrame;

namespace common {
class GraphicalButton;
class Label;
} // namespace common

namespace tollimark {

class AboutBox final : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    QFrame *infoFrame = nullptr;
    common::Label *suiteNameLabel = nullptr;
    common::Label *creditLabel = nullptr;
    common::Label *versionLabel = nullptr;
    common::Label *picture = nullptr;
    common::GraphicalButton *okButton = nullptr;

    // "バージョン  " + major + "." + minor and revision run together.
    static QString versionLine(int major, int minor, int revision);

    // The ellipse inscribed in (0,0)-(450,200): all of the box that is drawn
    // and takes the mouse. The box is narrower than the ellipse, so its
    // right edge cuts it.
    static QRegion shape();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showVersion();
    void showPictureWindow();
};

// Opens the about box modeless, cut to its elliptic shape; a box that is
// already open comes to the front.
void showAboutBox();

} // namespace tollimark
