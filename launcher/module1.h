#pragma once

namespace tollimark {

// Opens the about box modeless, cut to its elliptic shape; a box that is
// already open comes to the front.
void ShowAboutBox();

} // namespace tollimark
