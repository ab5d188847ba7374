// The size of a window that must fit a display's usable area (the desktop less its panels) with
// the window manager's frame around it: the wanted size, or smaller in the same proportions, but
// never below the smallest window the game lays out.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Room left for a window manager's title bar and borders, which are not known before the window
// is shown: pixels.
constexpr float kFrameAllowanceX = 16;
constexpr float kFrameAllowanceY = 48;

Vec2 FitWindowSize(Vec2 wanted, Vec2 usable, Vec2 minimum);

}  // namespace engine
