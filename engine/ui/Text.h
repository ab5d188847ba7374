// A UI text label: UTF-8 text drawn in the element's rectangle at a font size in canvas units,
// aligned left, centred or right. Its preferred size (for layout) is the measured text.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 24;
  TextAlignment alignment = TextAlignment::Left;
  std::string font;  // a lookup under content/resources/Fonts/; empty: the default font

  float PreferredSize(int axis) const override;

 protected:
  void AddItems(std::vector<DrawItem>& items, const RectTransform& rect,
                const GraphicDrawState& state) const override;
};

}  // namespace engine
