#pragma once
// The picker's folder list and picture box.

#include <QComboBox>
#include <QImage>
#include <QTreeWidget>
#include <QWidget>

namespace veskalind {

// A drive list that announces each opening, so the drives can be read again
// and media put in after the window opened are listed.
class DriveList final : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

signals:
    void aboutToShowPopup();

protected:
    void showPopup() override
    {
        emit aboutToShowPopup();
        QComboBox::showPopup();
    }
};

// A folder list: the folders from the root down to the current folder, then
// the current folder's sub-folders, indented like a path. Double-clicking a
// folder (or Enter on it) makes it the current folder.
class FolderList final : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Makes `folder` the current folder and emits changed() if it differs.
    // False, with nothing changed, when the folder cannot be listed.
    bool setPath(const QString &folder);

signals:
    void changed();
    // The user chose a folder that cannot be listed.
    void failed(const QString &folder);

private:
    void fill();
    void openItem(QTreeWidgetItem *item);

    QString m_path;
};

// A picture box that sizes itself to its picture, one picture pixel to one
// device-independent pixel, and reports pointer moves with their exact
// position. From the keyboard, the arrow keys move a marked point over the
// picture (Shift: ten pixels at a time) and report it as a pointer move.
class PictureBox final : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

signals:
    void mouseMove(int buttons, QPointF pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage m_picture;
    QPoint m_keyPoint{-1, -1}; // the point the arrow keys move; none yet
};

} // namespace veskalind
