/*
 * Keeps a value within its range, shows it through the anchors of the fill and handle, and turns
 * pointer positions back into values. The setters all end in Set(), which clamps, stops if nothing
 * changed, updates the visuals and only then notifies, so listeners find the new value already in
 * place. Presses and drags measure a fraction along the track and enter through
 * SetNormalizedValue().
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

VORN_ENUM(SliderDirection, {{"LeftToRight", SliderDirection::LeftToRight},
                            {"RightToLeft", SliderDirection::RightToLeft},
                            {"BottomToTop", SliderDirection::BottomToTop},
                            {"TopToBottom", SliderDirection::TopToBottom}});

VORN_TYPE(Slider) {
  t.Base<Selectable>();
  t.Field("fillRect", &Slider::fillRect);
  t.Field("handleRect", &Slider::handleRect);
  t.Field("direction", &Slider::direction);
  t.Field("minValue", &Slider::minValue);
  t.Field("maxValue", &Slider::maxValue);
  t.Field("wholeNumbers", &Slider::wholeNumbers);
  t.Field("value", &Slider::value);
  t.Field("onValueChanged", &Slider::onValueChanged);
  t.Method("SetValue", &Slider::SetValue);
}

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0
                                                                                                : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float input) const {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  float clamped = std::clamp(input, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) clamped = std::nearbyint(clamped);  // halves to even
  return clamped;
}

void Slider::Set(float input, bool notify) {
  const float clamped = ClampValue(input);
  // The value is stored before listeners run, so one that sets the same value again stops here
  // instead of recursing.
  if (clamped == value) return;
  value = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float newValue) {
  Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) {
  Set(newValue, false);
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  // A swapped range works too: value 4 from 10 to 0 gives -6 / -10 = 0.6.
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(Lerp(minValue, maxValue, Clamp01(normalized)));
}

void Slider::UpdateVisuals() {
  Selectable::UpdateVisuals();
  const int a = axis();
  const float n = normalizedValue();
  auto on = [a](Vec2& v) -> float& { return a == 0 ? v.x : v.y; };
  // Along the slider the value places them; across it they span the whole track.
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    on(fill->anchorMin) = reversed() ? 1 - n : 0;
    on(fill->anchorMax) = reversed() ? 1 : n;
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    // Equal anchors pin the handle to a point, so its length along the slider comes from its
    // sizeDelta alone.
    on(handle->anchorMin) = on(handle->anchorMax) = reversed() ? 1 - n : n;
  }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  // The handle (or fill) moves within its parent, so that rectangle is the track.
  const RectTransform* track = nullptr;
  // The handle's parent is tried first; the slider's own rectangle serves when neither part has a
  // parent with a RectTransform.
  for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
    if (part && part->transform().parent())
      track = part->transform().parent()->gameObject().GetComponent<RectTransform>();
    if (track) break;
  }
  if (!track) track = GetComponent<RectTransform>();
  if (!track) return;
  const Rect r = track->rect();
  const Vec2 local = track->transform().InverseTransformPoint(Vec3(screenPoint)).xy();
  const float length = axis() == 0 ? r.width : r.height;
  if (length <= 0) return;
  // On a track 200 wide with r.x at -100, a local x of 50 gives 0.75, or 0.25 reversed. Positions
  // past the ends are clamped in SetNormalizedValue().
  float n = axis() == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
  if (reversed()) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace engine
