// Whether a window must draw a frame again: not when nothing moved (a pause, a settled menu),
// and behind a menu, whose street moves only as a picture, only every idleWorldSeconds unless
// the screen's own items changed (a pressed button shows at once).
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// `shown` is the frame the window shows (none: it must be painted), presented
// `secondsSinceShown` ago.
bool NeedsDrawing(const DrawList* shown, const DrawList& next, double secondsSinceShown);

}  // namespace engine
