/*
 * Keeps the current folder as raw file-system bytes and rebuilds the whole tree from them on each
 * change. setPath turns a shown path into cleaned, encoded bytes and hands them to setFolder.
 * setFolder refuses folders that cannot be listed, then refills and emits changed(). Activating an
 * item sends the byte path stored in that item back through setFolder. Text shown to the user
 * comes from common::shownName, but only the stored bytes are used to change folder.
 */
#include "folderlist.h"

#include "browsing.h"

#include "common/bytenames.h"

#include <QDir>
#include <QFile>
#include <QStyle>

namespace veskalind {

namespace {

// Each item keeps its absolute folder in file-system bytes under this role in column 0, so opening
// an item never rebuilds a path from decoded text.
constexpr int kPathRole = Qt::UserRole;

} // namespace

FolderList::FolderList(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(10);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    // Every folder on the path is always open: no expand arrows.
    setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { openItem(item); });
    // Until told otherwise it lists the folder the program was started in.
    m_folder = QFile::encodeName(QDir::currentPath());
    // Filled directly rather than through setFolder, so construction emits no changed() and does
    // not check the start folder.
    fill();
}

QString FolderList::path() const
{
    return common::shownName(m_folder);
}

bool FolderList::setPath(const QString &folder)
{
    // A relative path resolves against the current directory, and "/home/a/../b" becomes "/home/b"
    // before encoding.
    return setFolder(QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath())));
}

bool FolderList::setFolder(const QByteArray &folder)
{
    if (!common::isListableFolder(folder))
        return false;
    // Opening the item of the current folder lands here: success, with no refill and no signal.
    if (folder == m_folder)
        return true;
    m_folder = folder;
    fill();
    emit changed();
    return true;
}

void FolderList::openItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QByteArray folder = item->data(0, kPathRole).toByteArray();
    // The tree stays as it was; failed() names the folder decoded for display.
    if (!setFolder(folder))
        emit failed(common::shownName(folder));
}

void FolderList::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // Names in bytes, each shown decoded: a part may be in Windows-31J.
    const QList<QByteArray> parts = m_folder.split('/');
    auto *item = new QTreeWidgetItem(this, {QStringLiteral("/")});
    item->setIcon(0, open);
    item->setData(0, kPathRole, QByteArray("/"));
    QByteArray path;
    for (const QByteArray &part : parts) {
        if (part.isEmpty())
            continue;
        path += '/' + part;
        auto *child = new QTreeWidgetItem(item, {common::shownName(part)});
        child->setIcon(0, open);
        child->setData(0, kPathRole, path);
        item = child;
    }
    // The deepest path item is the current folder, and its sub-folders hang under it.
    QTreeWidgetItem *current = item;
    for (const common::FolderEntry &entry : subFolders(m_folder)) {
        auto *child = new QTreeWidgetItem(current, {entry.shownName});
        child->setIcon(0, closed);
        // The stored path is built from the raw name, not the shown one.
        child->setData(0, kPathRole, entryBytes(m_folder, entry.name));
    }
    // Users cannot expand or collapse items, so the tree is opened here.
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

} // namespace veskalind
