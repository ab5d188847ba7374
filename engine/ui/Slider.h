// A value between a minimum and a maximum, shown by a fill rectangle and a handle and, when
// interactable, set by pressing or dragging along it. Changes call onValueChanged.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // The value; write it through SetValue so that it is clamped and listeners hear of it.
  float value = 0;
  UIEvent<float> onValueChanged;

  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void UpdateVisuals() override;

 private:
  float ClampValue(float input) const;
  void Set(float input, bool notify);
  void SetFromPointer(Vec2 screenPoint);
  int axis() const;
  bool reversed() const;
};

}  // namespace engine
