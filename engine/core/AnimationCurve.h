// A curve of keyframes (time -> value) with linear interpolation between keys and the end values
// held outside them. Tuning data uses it for values that change with the loop number.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationCurve {
  std::vector<Keyframe> keys;  // ascending by time

  float Evaluate(float time) const;
  bool empty() const { return keys.empty(); }
};

}  // namespace engine
