#pragma once
// The launcher's menu: the suite's title and one large button per program.
// Releasing the left button on a program's button plays a click and starts
// the program; the right button plays another sound and shows the program's
// description. The window plays the suite's music when it opens, restarts
// or stops it on background clicks, and rotates the button colours.

#include "form1.h"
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

class Form3 final : public QWidget
{
    Q_OBJECT
public:
    // `appFolder` is where the programs, sounds and texts lie; by default the
    // launcher's own folder.
    explicit Form3(const QString &appFolder = QString(), QWidget *parent = nullptr);
    ~Form3() override;

    bool isOrdinaryFile(const QString &path) const;

    common::Label *Label1 = nullptr;
    common::GraphicalButton *Command1 = nullptr;
    common::GraphicalButton *Command2 = nullptr;
    common::GraphicalButton *Command3 = nullptr;
    common::GraphicalButton *Command4 = nullptr;
    QTimer Timer1;

    // The program buttons in table order (Command1 is index 0).
    common::GraphicalButton *button(int index) const { return m_buttons.at(index); }
    int colourStep() const { return m_rotation.step(); }
    QString appFolder() const { return m_appFolder; }
    Form1 *viewer() const { return m_viewer; }

    void Timer1_Timer();
    void Form_Activate();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void playMusicAtLoad();
    void paintButtons(const ColourRotation::Colours &colours);
    void CommandN_MouseUp(int index, int button);
    void Label1_MouseUp(int button, QPoint pos);
    void Form_MouseUp(int button);
    void Form_Unload();
    void ShowDescription();
    // Opens and plays a sound file; false (after the stop-icon message) when
    // the file could not be opened. With no audio output at all the first
    // sound tells so and every handler goes on, silent.
    bool openAndPlay(const QString &file);

    std::array<common::GraphicalButton *, 4> m_buttons{};
    QPointer<Form1> m_viewer;
    QString m_appFolder;
    QString m_descriptionName;
    ColourRotation m_rotation;
    bool m_musicStarted = false;
    bool m_titleFitted = false;
};

} // namespace tollimark
