/*
 * Turns linear progress into eased progress, and registers the curve names for lookup. Progress is
 * clamped before a curve is chosen.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"
#include "engine/meta/Type.h"

namespace engine {

VORN_ENUM(Ease, {{"Linear", Ease::Linear},
                 {"InQuad", Ease::InQuad},
                 {"OutQuad", Ease::OutQuad},
                 {"InOutQuad", Ease::InOutQuad},
                 {"InCubic", Ease::InCubic},
                 {"OutCubic", Ease::OutCubic},
                 {"InOutCubic", Ease::InOutCubic}});

float Evaluate(Ease ease, float progress) {
  const float t = Clamp01(progress);
  // What is left to the end; an Out curve is its In curve mirrored through this: at t = 0.75,
  // OutQuad gives 1 - 0.0625 = 0.9375.
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
  }
  return t;
}

}  // namespace engine
