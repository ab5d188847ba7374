/*
 * Sends pointer clicks and presses from code down one path, so both obey the same interactable
 * check.
 */
#include "engine/ui/Button.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(Button) {
  t.Base<Selectable>();
  t.Field("onClick", &Button::onClick);
  t.Method("Press", &Button::Press);
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
  Press();
}

}  // namespace engine
