#pragma once
// The image colour picker. A drive list, a folder list and a file list
// choose a bitmap, JPEG or GIF picture, which the picture box shows; while
// the pointer moves over the picture, the colour of the pixel under it goes
// to the mixer (MixerWindow): its large label shows the colour number and
// its scroll bars jump to the colour's red, green and blue. A closed mixer
// opens again at the next pointer move.

#include "browsing.h"

#include <QWidget>

class QListWidget;

namespace veskalind {

class ColourLabWindows;
class DriveList;
class FolderList;
class PictureBox;

inline const QString kNoFileMessage = QStringLiteral("ファイルがありません｡再度設定してください");

class PickerWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit PickerWindow(ColourLabWindows &windows, QWidget *parent = nullptr);

    DriveList *driveList = nullptr;
    FolderList *folderList = nullptr;
    QListWidget *fileList = nullptr;
    PictureBox *pictureBox = nullptr;

    // The drives the drive list shows, in its order.
    const QList<Drive> &drives() const { return m_drives; }
    // Replaces the drives listed (the machine's when the window opens and
    // whenever the list opens). The drive shown stays if it is still there,
    // otherwise the one holding the current folder is shown; nothing
    // changes folder.
    void setDrives(const QList<Drive> &drives);

signals:
    // The window is closing and will be deleted.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void openStartFolder();
    void openChosenDrive();
    void listPictureFiles();
    void reportUnlistableFolder();
    void showChosenPicture();
    void pickColourAt(QPointF pos);

    void selectDriveOf(const QString &folder);

    ColourLabWindows &m_windows;
    QList<Drive> m_drives;
};

} // namespace veskalind
