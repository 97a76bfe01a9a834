#include "folderlist.h"

#include "browsing.h"

#include <QDir>
#include <QStyle>

namespace veskalind {

namespace {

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
    m_path = QDir::currentPath();
    fill();
}

bool FolderList::setPath(const QString &folder)
{
    const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    if (!isBrowsableFolder(cleaned))
        return false;
    if (cleaned == m_path)
        return true;
    m_path = cleaned;
    fill();
    emit changed();
    return true;
}

void FolderList::openItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString folder = item->data(0, kPathRole).toString();
    if (!setPath(folder))
        emit failed(folder);
}

void FolderList::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QStringList parts = m_path.split(u'/', Qt::SkipEmptyParts);
    auto *item = new QTreeWidgetItem(this, {QStringLiteral("/")});
    item->setIcon(0, open);
    item->setData(0, kPathRole, QStringLiteral("/"));
    QString path;
    for (const QString &part : parts) {
        path += u'/' + part;
        auto *child = new QTreeWidgetItem(item, {part});
        child->setIcon(0, open);
        child->setData(0, kPathRole, path);
        item = child;
    }
    QTreeWidgetItem *current = item;
    const QDir dir(m_path);
    for (const QString &name : subFolders(m_path)) {
        auto *child = new QTreeWidgetItem(current, {name});
        child->setIcon(0, closed);
        child->setData(0, kPathRole, dir.filePath(name));
    }
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

} // namespace veskalind
