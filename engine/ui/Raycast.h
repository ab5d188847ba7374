// Which UI elements lie under a screen point, as game code asks it ("is this touch on a button?").
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;

// The graphics under `screenPoint` (pixels, origin bottom left), topmost first: enabled, on
// active objects of enabled canvases, raycast targets, and not under a group that lets the pointer
// through.
std::vector<Graphic*> RaycastUI(Vec2 screenPoint);
bool IsPointerOverUI(Vec2 screenPoint);

}  // namespace engine
