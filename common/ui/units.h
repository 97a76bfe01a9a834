#pragma once
// Placing controls and sizing windows in twips (see common/twips.h).

#include "common/twips.h"

class QWidget;

namespace common {

// Places a control at a position and size given in twips.
void placeTwips(QWidget *widget, int x, int y, int width, int height);
// Gives a window a client area of the size given in twips.
void resizeTwips(QWidget *window, int width, int height);

} // namespace common
