#pragma once
// The steps the gallery takes in every program's windows: finding windows
// and controls by what the user sees, clicking and typing as a user does,
// and saving a window as a picture.

#include <QString>
#include <QWidget>

namespace gallery {

// Saves `window` as OUT_FOLDER/<name>.png once it has settled.
void save(QWidget *window, const QString &name);
// The visible top-level window with this title.
QWidget *window(const QString &title);
// The visible control in `root` whose caption or accessible name is `text`.
QWidget *control(QWidget *root, const QString &text);
template <typename T>
T *control(QWidget *root, const QString &text)
{
    return qobject_cast<T *>(control(root, text));
}
void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton);
void type(QWidget *w, const QString &text);
void settle(int ms = 60);
void closeAll();
void fail(const QString &what);

// Each program's windows, in a fixed order and state.
void launcher(const QString &suite);
void colourlab();
void quiz(const QString &suite);
void drill();
void servicetime();

} // namespace gallery
