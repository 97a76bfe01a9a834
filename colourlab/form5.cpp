/*
 * Builds the picker window. A drive choice sets the folder, a folder change refills the file list,
 * and a file selection loads the picture. Each pointer move over the picture sends the pixel's
 * colour number to the mixer. m_drives matches Drive1's items index for index. setDrives rewrites
 * both under a signal blocker, so refreshing the drives never runs Drive1_Change. Dir1 must exist
 * before File1 is filled and before setDrives looks up its drive, and Form_Load runs last, once
 * every signal is connected.
 */
#include "form5.h"

#include "form2.h"
#include "lists.h"
#include "picture.h"
#include "windows.h"

#include "common/ui/keyboardaccess.h"
#include "common/ui/messages.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace veskalind {

namespace {

// Shown until a file is chosen; only the loaded image is used, any error is ignored.
const QString kStartPicture = QStringLiteral(":/colourlab/start.jpg");

} // namespace

Form5::Form5(Windows &windows, QWidget *parent)
    : QWidget(parent)
    , m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Drubenor"));
    common::setAccessibleWindowRole(this, common::WindowRole::Dialog);
    common::closeOnEscape(this);
    common::resizeTwips(this, 7230, 4230);
    move(common::px(2460), common::px(435));

    Drive1 = new DriveList(this);
    common::placeTwips(Drive1, 0, 0, 1815, 300);
    Dir1 = new FolderList(this);
    common::placeTwips(Dir1, 0, 360, 1815, 1770);
    File1 = new QListWidget(this);
    common::placeTwips(File1, 0, 2160, 1815, 2070);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The first listing is of the folder list's own start folder; Form_Load may move it, and the
    // Dir1_Change connection below refills the list then.
    File1->addItems(matchingFiles(Dir1->path(), kPicturePattern));

    common::setAccessibleBox(Drive1, QStringLiteral("ドライブ"));
    common::setAccessibleBox(Dir1, QStringLiteral("フォルダー"));
    common::setAccessibleBox(File1, QStringLiteral("画像ファイル"));

    Picture1 = new PictureBox(this);
    Picture1->move(common::px(1920), common::px(120));
    Picture1->setPicture(loadPicture(kStartPicture).image);

    connect(Drive1, &QComboBox::currentIndexChanged, this, &Form5::Drive1_Change);
    // The drives are read again before each popup opens.
    connect(Drive1, &DriveList::aboutToShowPopup, this, [this] { setDrives(machineDrives()); });
    connect(Dir1, &FolderList::changed, this, &Form5::Dir1_Change);
    connect(Dir1, &FolderList::failed, this, &Form5::Dir1_Failed);
    // A list's click is a change of its selection, by mouse or by keys.
    connect(File1, &QListWidget::currentRowChanged, this, &Form5::File1_Click);
    connect(Picture1, &PictureBox::mouseMove, this,
            [this](int, QPointF pos) { Picture1_MouseMove(pos); });

    // Drive1 is still empty here, so no old drive is kept and the drive of the current folder is
    // shown.
    setDrives(machineDrives());
    Form_Load();
}

void Form5::setDrives(const QList<Drive> &drives)
{
    const int old = Drive1->currentIndex();
    // The shown drive is remembered by root path, not index: showing D: in [C:, D:], a new list
    // [C:, E:, D:] keeps D: at index 2.
    const QString shown = old >= 0 && old < m_drives.size() ? m_drives[old].rootPath : QString();
    m_drives = drives;
    // Without this, clearing and re-adding items would run Drive1_Change and could change folder.
    const QSignalBlocker blocker(Drive1);
    Drive1->clear();
    for (const Drive &d : drives)
        Drive1->addItem(d.caption);
    const auto kept = std::find_if(drives.begin(), drives.end(),
                                   [&](const Drive &d) { return d.rootPath == shown; });
    if (kept != drives.end())
        Drive1->setCurrentIndex(int(kept - drives.begin()));
    else
        selectDriveOf(Dir1->path());
}

void Form5::selectDriveOf(const QString &folder)
{
    const QSignalBlocker blocker(Drive1);
    // Only the display changes; the blocker keeps Drive1_Change from setting a folder.
    Drive1->setCurrentIndex(driveIndexOf(m_drives, folder));
}

void Form5::Form_Load()
{
    // A start folder that cannot be listed is ignored; the list keeps its own.
    Dir1->setPath(startFolder());
    // The drive shown is the one holding whichever folder the list ended on.
    selectDriveOf(Dir1->path());
}

void Form5::Drive1_Change()
{
    const int index = Drive1->currentIndex();
    // Index −1 comes from an empty or cleared list.
    if (index < 0 || index >= m_drives.size())
        return;
    const QString root = m_drives[index].rootPath;
    // A drive that is not ready is never passed to setPath; on success, changed() has already
    // refilled the files.
    if (driveIsReady(root) && Dir1->setPath(root))
        return;
    common::messageBox(this, kApplicationTitle, kNoFileMessage);
    // Back to the root, which runs this handler again for it; the root
    // itself failing must not loop.
    if (index != 0)
        Drive1->setCurrentIndex(0);
}

void Form5::Dir1_Change()
{
    // Refilling changes the current row; unblocked, File1_Click would try to load a picture
    // mid-refill.
    const QSignalBlocker blocker(File1);
    File1->clear();
    File1->addItems(matchingFiles(Dir1->path(), kPicturePattern));
}

void Form5::Dir1_Failed()
{
    common::messageBox(this, kApplicationTitle, kNoFileMessage);
}

void Form5::File1_Click()
{
    const QListWidgetItem *item = File1->currentItem();
    if (!item)
        return;
    const LoadedPicture loaded = loadPicture(QDir(Dir1->path()).filePath(item->text()));
    if (!loaded.ok()) {
        // The picture shown before stays.
        common::messageBox(this, kApplicationTitle, loaded.error);
        return;
    }
    Picture1->setPicture(loaded.image);
}

void Form5::Picture1_MouseMove(QPointF pos)
{
    // showMixer makes a new mixer if it was closed, so every move reaches an open one; the buttons
    // from the picture box are not used.
    m_windows.showMixer().showPickedColour(colourNumberAt(Picture1->picture(), pos, Picture1->size()));
}

void Form5::closeEvent(QCloseEvent *event)
{
    // The window is deleted after this, because WA_DeleteOnClose is set.
    QWidget::closeEvent(event);
    emit unloaded();
}

} // namespace veskalind
