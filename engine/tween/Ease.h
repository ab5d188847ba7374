// Easing curves of the tweening library: progress 0..1 in, eased progress out (0 -> 0, 1 -> 1).
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

// The ease a new tween gets unless it sets another.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float progress);

}  // namespace engine
