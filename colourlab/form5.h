#pragma once
// Form5, the image colour picker. A drive list, a folder list and a file
// list choose a bitmap, JPEG or GIF picture, which the picture box shows;
// while the pointer moves over the picture, the colour of the pixel under it
// goes to the mixer (Form2): its large label shows the colour number and its
// scroll bars jump to the colour's red, green and blue. A closed mixer is
// loaded again by the next pointer move.

#include "browsing.h"

#include <QWidget>

class QListWidget;

namespace veskalind {

class DriveList;
class FolderList;
class PictureBox;
class Windows;

inline const QString kApplicationTitle = QStringLiteral("Veskalind");
inline const QString kNoFileMessage = QStringLiteral("ファイルがありません｡再度設定してください");

class Form5 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form5(Windows &windows, QWidget *parent = nullptr);

    DriveList *Drive1 = nullptr;
    FolderList *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    PictureBox *Picture1 = nullptr;

    // The drives Drive1 lists, in its order.
    const QList<Drive> &drives() const { return m_drives; }
    // Replaces the drives listed (the machine's at load and whenever the list
    // opens). The drive shown stays if it is still there, otherwise the one
    // holding the current folder is shown; nothing changes folder.
    void setDrives(const QList<Drive> &drives);

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Failed();
    void File1_Click();
    void Picture1_MouseMove(QPointF pos);

    void selectDriveOf(const QString &folder);

    Windows &m_windows;
    QList<Drive> m_drives;
};

} // namespace veskalind
