#include "pickerwindow.h"

#include "apptitle.h"
#include "colourlabwindows.h"
#include "drivelist.h"
#include "folderlist.h"
#include "mixerwindow.h"
#include "picture.h"
#include "picturebox.h"

#include "common/ui/fonts.h"
#include "common/ui/keyboardaccess.h"
#include "common/ui/messages.h"
#include "common/ui/pictures.h"
#include "common/ui/placement.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace veskalind {

namespace {

const QString kStartPicture = QStringLiteral(":/colourlab/start.jpg");
constexpr int kFileNameRole = Qt::UserRole;

} // namespace

PickerWindow::PickerWindow(ColourLabWindows &windows, QWidget *parent)
    : QWidget(parent)
    , m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Drubenor"));
    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    common::closeOnEscape(this);
    // The drive, folder and file lists have no font of their own.
    setFont(common::defaultWindowFont());
    common::resizeTwips(this, 7230, 4230);
    common::placeAtDesignPosition(this, QPoint(common::px(2460), common::px(435)));

    driveList = new DriveList(this);
    common::placeTwips(driveList, 0, 0, 1815, 300);
    folderList = new FolderList(this);
    common::placeTwips(folderList, 0, 360, 1815, 1770);
    fileList = new QListWidget(this);
    common::placeTwips(fileList, 0, 2160, 1815, 2070);
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    listPictureFiles();

    common::setAccessibleBox(driveList, QStringLiteral("ドライブ"));
    common::setAccessibleBox(folderList, QStringLiteral("フォルダー"));
    common::setAccessibleBox(fileList, QStringLiteral("画像ファイル"));

    pictureBox = new PictureBox(this);
    pictureBox->move(common::px(1920), common::px(120));
    // The start picture at the screen's scale; it keeps its size on the
    // screen, and a colour is picked from the pixel shown under the pointer.
    const common::PictureSource start = common::pictureSource(kStartPicture, common::screenRatio());
    pictureBox->setPicture(loadPicture(start.resource).image, start.scale);

    connect(driveList, &QComboBox::currentIndexChanged, this, &PickerWindow::openChosenDrive);
    connect(driveList, &DriveList::aboutToShowPopup, this, [this] { setDrives(machineDrives()); });
    connect(folderList, &FolderList::changed, this, &PickerWindow::listPictureFiles);
    connect(folderList, &FolderList::failed, this, &PickerWindow::reportUnlistableFolder);
    // A list's click is a change of its selection, by mouse or by keys.
    connect(fileList, &QListWidget::currentRowChanged, this, &PickerWindow::showChosenPicture);
    connect(pictureBox, &PictureBox::pointerMoved, this,
            [this](int, QPointF pos) { pickColourAt(pos); });

    setDrives(machineDrives());
    openStartFolder();
}

void PickerWindow::setDrives(const QList<Drive> &drives)
{
    const int old = driveList->currentIndex();
    const QString shown = old >= 0 && old < m_drives.size() ? m_drives[old].rootPath : QString();
    m_drives = drives;
    const QSignalBlocker blocker(driveList);
    driveList->clear();
    for (const Drive &d : drives)
        driveList->addItem(d.caption);
    const auto kept = std::find_if(drives.begin(), drives.end(),
                                   [&](const Drive &d) { return d.rootPath == shown; });
    if (kept != drives.end())
        driveList->setCurrentIndex(int(kept - drives.begin()));
    else
        selectDriveOf(folderList->path());
}

void PickerWindow::selectDriveOf(const QString &folder)
{
    const QSignalBlocker blocker(driveList);
    driveList->setCurrentIndex(driveIndexOf(m_drives, folder));
}

void PickerWindow::openStartFolder()
{
    // A start folder that cannot be listed is ignored; the list keeps its own.
    folderList->setPath(startFolder());
    selectDriveOf(folderList->path());
}

void PickerWindow::openChosenDrive()
{
    const int index = driveList->currentIndex();
    if (index < 0 || index >= m_drives.size())
        return;
    const QString root = m_drives[index].rootPath;
    if (driveIsReady(root) && folderList->setPath(root))
        return;
    common::messageBox(this, kAppTitle, kNoFileMessage);
    // Back to the root, which runs this handler again for it; the root
    // itself failing must not loop.
    if (index != 0)
        driveList->setCurrentIndex(0);
}

void PickerWindow::listPictureFiles()
{
    const QSignalBlocker blocker(fileList);
    fileList->clear();
    // Each item keeps its file's name as stored, which opens it whatever
    // its bytes; the list shows it decoded.
    for (const common::FolderEntry &file : matchingFiles(folderList->folder(), kPicturePattern)) {
        auto *item = new QListWidgetItem(file.shownName, fileList);
        item->setData(kFileNameRole, file.name);
    }
}

void PickerWindow::reportUnlistableFolder()
{
    common::messageBox(this, kAppTitle, kNoFileMessage);
}

void PickerWindow::showChosenPicture()
{
    const QListWidgetItem *item = fileList->currentItem();
    if (!item)
        return;
    const LoadedPicture loaded =
        loadPictureFile(entryBytes(folderList->folder(), item->data(kFileNameRole).toByteArray()));
    if (!loaded.ok()) {
        // The picture shown before stays.
        common::messageBox(this, kAppTitle, loaded.error);
        return;
    }
    pictureBox->setPicture(loaded.image);
}

void PickerWindow::pickColourAt(QPointF pos)
{
    m_windows.showMixer().showPickedColour(colourNumberAt(pictureBox->picture(), pos, pictureBox->size()));
}

void PickerWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace veskalind
