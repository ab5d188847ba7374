/*
 * Asks the engine about a single screen point, either the mouse's or the touch's.
 */
#include "game/base/UI.h"

#include "engine/ui/Raycast.h"

bool UI::IsPointerOverUIElement() {
  return engine::IsPointerOverUI(engine::Input::mousePosition());
}

bool UI::IsPointerOverUIElement(const engine::Touch& touch) {
  return engine::IsPointerOverUI(touch.position);
}
