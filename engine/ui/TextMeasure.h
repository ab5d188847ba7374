// How large a text is drawn, for layout (preferred sizes, content fitting) and the caret. The SDL
// back end installs a measure from the real font; without one an estimate from the font size is
// used, so headless runs lay out the same every time.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Width and height of `text` (UTF-8, lines split at '\n') at `fontSize`, in the same units, in
// the font of that lookup name (empty: the default font).
using TextMeasureFunction =
    std::function<Vec2(std::string_view text, float fontSize, std::string_view font)>;

// An empty function restores the estimate.
void SetTextMeasure(TextMeasureFunction measure);
Vec2 MeasureText(std::string_view text, float fontSize, std::string_view font = {});

// The estimate: every code point half an em wide, lines 1.2 em apart.
Vec2 EstimateTextSize(std::string_view text, float fontSize);

}  // namespace engine
