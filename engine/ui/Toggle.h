// An on/off widget: a click flips it, its graphic (a check mark) shows while it is on, and each
// change calls onValueChanged with the new state. Toggles of one group are on one at a time.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // The state; write it through SetIsOn so that listeners and the group hear of it.
  bool isOn = false;
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  UIEvent<bool> onValueChanged;

  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  void OnPointerClick(const PointerEventData& event) override;
  void UpdateVisuals() override;
  void OnEnable() override { UpdateVisuals(); }

 private:
  void Set(bool value, bool notify);
};

}  // namespace engine
