// The sizes layout reads from an element along one axis (0 = x, 1 = y): a LayoutElement's values
// where set, otherwise what its layout group or its graphic (a text's measure) asks for.
#pragma once

namespace engine {

class GameObject;

struct LayoutSizes {
  float min = 0;
  float preferred = 0;  // never below min
  float flexible = 0;

  static LayoutSizes Of(const GameObject& object, int axis);
  // Whether a layout group places this element (active, and not ignoring layout).
  static bool TakesPart(const GameObject& object);
};

}  // namespace engine
