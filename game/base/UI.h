// Whether a screen point lies over an interface element, so that a touch on a button is not also
// taken as a game gesture.
#pragma once

#include "engine/core/Input.h"

class UI {
 public:
  // Under the current mouse (primary pointer) position.
  static bool IsPointerOverUIElement();
  static bool IsPointerOverUIElement(const engine::Touch& touch);
};
