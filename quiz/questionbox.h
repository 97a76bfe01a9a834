#pragma once
// The quiz window's question box, defined once: its place and size, its
// font and the margins its text is laid out in. The quiz window builds its
// box from it, and the question checker measures the questions' lines
// against it without building a window, so the two cannot drift apart.

#include "common/fontfaces.h"
#include "common/twips.h"

namespace quendrilo {

struct QuestionBox
{
    // Place and size in the window, in twips.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The questions' font. The greeting and the round's score are shown in
    // the same face and weight at other sizes.
    common::FontFace face{};
    int points = 0;
    bool bold = false;

    // Pixels on each side between the box's edge and its text area: the
    // frame the Fusion style draws around a text box (a sunken panel one
    // pixel wide).
    int frameWidth = 0;
    // Pixels on each side between the text area's edge and the text: the
    // text document's margin (Qt's default, 4).
    int documentMargin = 0;

    // The width, in pixels, that one line of text may take without
    // wrapping: the box's width less its frame and its document margin on
    // either side.
    constexpr int lineWidth() const { return common::px(width) - 2 * frameWidth - 2 * documentMargin; }
};

// 4215 twips make 281 pixels; less a 1-pixel frame and a 4-pixel margin on
// each side, a line is 271 pixels wide.
inline constexpr QuestionBox kQuestionBox{.x = 240,
                                          .y = 720,
                                          .width = 4215,
                                          .height = 1335,
                                          .face = common::kProportionalGothicFace,
                                          .points = 12,
                                          .bold = true,
                                          .frameWidth = 1,
                                          .documentMargin = 4};
static_assert(kQuestionBox.lineWidth() == 271);

} // namespace quendrilo
