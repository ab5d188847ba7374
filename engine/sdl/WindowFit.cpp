/*
 * Scales a wanted window size down to fit, then raises each side to its minimum separately.
 */
#include "engine/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 FitWindowSize(Vec2 wanted, Vec2 usable, Vec2 minimum) {
  if (wanted.x <= 0 || wanted.y <= 0 || usable.x <= 0 || usable.y <= 0) return wanted;
  // Wanted 1600x1200, usable 1000x648: min(1, 0.615, 0.5) gives 800x600.
  const float scale = std::min({1.0f, (usable.x - kFrameAllowanceX) / wanted.x,
                                (usable.y - kFrameAllowanceY) / wanted.y});
  return {std::max(minimum.x, std::floor(wanted.x * scale)),
          std::max(minimum.y, std::floor(wanted.y * scale))};
}

}  // namespace engine
