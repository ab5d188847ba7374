/*
 * Compares the shown frame with the next to decide on a redraw.
 */
#include "engine/sdl/RedrawPolicy.h"

namespace engine {

bool NeedsDrawing(const DrawList* shown, const DrawList& next, double secondsSinceShown) {
  if (!shown) return true;
  if (*shown == next) return false;
  // Zero idleWorldSeconds means no waiting.
  return next.idleWorldSeconds <= 0 || next.screen != shown->screen ||
         secondsSinceShown >= next.idleWorldSeconds;
}

}  // namespace engine
