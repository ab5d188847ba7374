/*
 * Tracks whether a widget is held down and picks its graphic's tint from that and from whether it
 * can be used. The pointer handlers only set the flag; the colour follows at the next
 * UpdateVisuals().
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

VORN_TYPE(Selectable) {
  t.Base<Component>();
  t.Field("interactable", &Selectable::interactable);
  t.Field("targetGraphic", &Selectable::targetGraphic);
  t.Field("normalColor", &Selectable::normalColor);
  t.Field("pressedColor", &Selectable::pressedColor);
  t.Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

Graphic* Selectable::tintedGraphic() const {
  if (Graphic* graphic = targetGraphic.Get()) return graphic;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  // A press that starts while the widget can't be used doesn't count, even if it becomes usable
  // while held.
  _pressed = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  _pressed = false;
}

void Selectable::UpdateVisuals() {
  Graphic* graphic = tintedGraphic();
  if (!graphic) return;
  // Disabled wins over pressed.
  graphic->tint = !IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor;
}

void Selectable::OnDisable() {
  // Otherwise a widget disabled while held could come back still pressed.
  _pressed = false;
}

}  // namespace engine
