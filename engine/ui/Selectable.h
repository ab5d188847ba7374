// Base of the widgets the player operates (Button, Toggle, Slider, InputField, Dropdown): whether
// it can be used now, the graphic it tints by state (normal, pressed, disabled), and selection,
// which the event system moves on each pointer down.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // The graphic tinted by state; the Graphic on the same object when not set.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable, enabled on an active object, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return _pressed; }
  Graphic* tintedGraphic() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  // The event system moved the selection onto or away from this widget.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  // Brings what is drawn in line with the state; run by the layout pass before drawing.
  virtual void UpdateVisuals();

  void OnDisable() override;

 private:
  bool _pressed = false;
};

}  // namespace engine
