#pragma once
// The launcher's menu: the suite's title and one large button per program.
// Releasing the left button on a program's button plays a click and starts
// the program; the right button plays another sound and shows the program's
// description. The window plays the suite's music when it opens, restarts
// or stops it on background clicks, and rotates the button colours.

#include "descriptionviewer.h"
#include "rotation.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

namespace common {
class GraphicalButton;
class Label;
} // namespace common

namespace tollimark {

class MenuWindow final : public QWidget
{
    Q_OBJECT
public:
    // `appFolder` is where the programs, sounds and texts lie; by default the
    // launcher's own folder.
    explicit MenuWindow(const QString &appFolder = QString(), QWidget *parent = nullptr);
    ~MenuWindow() override;

    common::Label *titleLabel = nullptr;
    // In the order of the menu: Veskalind, Brenquist, Hobrenzel, Quendrilo.
    std::array<common::GraphicalButton *, 4> programButtons{};
    QTimer colourTimer;

    int colourStep() const { return m_rotation.step(); }
    QString appFolder() const { return m_appFolder; }
    DescriptionViewer *viewer() const { return m_viewer; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void startMusicOnce();
    void startColourRotation();
    void rotateColours();
    void paintProgramButtons(const ColourRotation::Colours &colours);
    void startOrDescribeProgram(int program, int mouseButton);
    void showAboutOrSuiteDescription(int mouseButton);
    void restartOrStopMusic(int mouseButton);
    // `name` is the description text's name ("Veskalind" for
    // "Veskalindについて.txt").
    void showDescription(const QString &name);
    // The path of a file of the sound folder.
    QString soundFile(const QString &name) const;
    // Opens and plays a sound file; false (after the stop-icon message) when
    // the file could not be opened. With no audio output at all the first
    // sound tells so and every handler goes on, silent.
    bool openAndPlay(const QString &file);

    QPointer<DescriptionViewer> m_viewer;
    QString m_appFolder;
    ColourRotation m_rotation;
    bool m_musicStarted = false;
    bool m_titleFitted = false;
};

} // namespace tollimark
