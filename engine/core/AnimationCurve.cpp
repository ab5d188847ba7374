/*
 * Finds the two keys around a time by binary search and blends their values, and describes both
 * types to the meta system.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

#include "engine/meta/Type.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  // The end checks above leave a time strictly inside, so next has a key before it and is not
  // end().
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  // Keys (1, 10) and (3, 20) at time 2 give 10 + 10 * 1 / 2 = 15.
  return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

}  // namespace engine

VORN_TYPE(engine::Keyframe) {
  t.Field("time", &engine::Keyframe::time);
  t.Field("value", &engine::Keyframe::value);
}

VORN_TYPE(engine::AnimationCurve) { t.Field("keys", &engine::AnimationCurve::keys); }
