#include "game/base/SliderValueText.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/meta/Type.h"
#include "engine/ui/Text.h"

void SliderValueText::OnUpdate() {
  const engine::Slider* slider = _slider.Get();
  auto* label = GetComponent<engine::Text>();
  if (!slider || !label) return;
  const float range = slider->maxValue - slider->minValue;
  const float share = range > 0 ? (slider->value - slider->minValue) / range : 0;
  // A drag, a key or the settings read at start: the label follows in the same frame.
  if (std::string text = fmt::format("{} %", std::lround(share * 100)); text != label->text)
    label->text = std::move(text);
}

VORN_TYPE(SliderValueText) {
  t.Base<engine::Component>();
  t.Field("_slider", &SliderValueText::_slider);
}
