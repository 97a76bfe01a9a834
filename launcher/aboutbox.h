#pragma once
// The about box: a borderless elliptic window with the suite's name, the
// launcher's version and an OK button. Its small picture leads to the
// picture window.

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

private:
    void showVersion();
    void showPictureWindow();
};

// Opens the about box modeless, cut to its elliptic shape; a box that is
// already open comes to the front.
void showAboutBox();

} // namespace tollimark
