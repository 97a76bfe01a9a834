#pragma once
// What the window system the program runs on can do for its windows.

namespace common {

// Whether the program is a native Wayland client: there, a client places
// none of its windows, draws its own title bars (Qt's have a maximise box
// and no way to leave it out) and cannot cut a window to a shape.
bool isWaylandClient();

// Whether a window mask cuts a top-level window to a shape (X11 and the
// programs' own test platforms); elsewhere a shaped window is translucent
// and paints its shape, and the mask only limits where the pointer acts.
bool hasWindowShapes();

} // namespace common
