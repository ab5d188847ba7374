// A clickable widget: a click (pointer down and up over it) while interactable calls onClick,
// its persistent calls from data first, then the listeners added by code.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  // Clicks the button as the player would: nothing happens unless it is interactable.
  void Press();
  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
