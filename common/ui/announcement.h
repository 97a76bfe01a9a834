#pragma once
// What a window shows in answer to the user (a question, a judgement, a
// score) is heard from a screen reader as it appears, without the focus
// moving to it: the text is said through the window's notification, a
// control of no size that screen readers speak whenever it is shown.

#include <QString>

class QWidget;

namespace common {

// Says `text` to screen readers as a notification of `control`'s window.
// It is said once the handler that called this has returned, so that what
// the same handler did to the focus is spoken first, and of several texts
// given in one handler only the last is said. A window that is not yet on
// the screen says it once it has first become active. Line breaks are read
// as spaces; an empty text says nothing.
void announce(QWidget *control, const QString &text);

} // namespace common
