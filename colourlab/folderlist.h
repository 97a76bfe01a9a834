#pragma once
// The picker's folder list.

#include <QTreeWidget>

namespace veskalind {

// A folder list: the folders from the root down to the current folder, then
// the current folder's sub-folders, indented like a path. Double-clicking a
// folder (or Enter on it) makes it the current folder.
class FolderList final : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);

    // The current folder as shown (names decoded, see common/bytenames.h).
    QString path() const;
    // The current folder as the file system holds it.
    QByteArray folder() const { return m_folder; }
    // Makes `folder` the current folder and emits changed() if it differs.
    // False, with nothing changed, when the folder cannot be listed.
    bool setPath(const QString &folder);
    // The same for an absolute path in the file system's bytes.
    bool setFolder(const QByteArray &folder);

signals:
    void changed();
    // The user chose a folder that cannot be listed (named as shown).
    void failed(const QString &folder);

private:
    void fill();
    void openItem(QTreeWidgetItem *item);

    QByteArray m_folder;
};

} // namespace veskalind
