/*
 * Gives layout the measured size of a label's string, and gives drawing one text item built on the
 * base class's rectangle item.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/meta/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

VORN_TYPE(Text) {
  t.Base<Graphic>();
  t.Field("text", &Text::text);
  t.Field("fontSize", &Text::fontSize);
  t.Field("alignment", &Text::alignment);
  t.Field("font", &Text::font);
}

float Text::PreferredSize(int axis) const {
  const Vec2 measured = MeasureText(text, fontSize, font);
  return axis == 0 ? measured.x : measured.y;
}

void Text::AddItems(std::vector<DrawItem>& items, const RectTransform& rect,
                    const GraphicDrawState& state) const {
  if (text.empty()) return;
  DrawItem item = RectItem(rect, state);
  item.kind = DrawItem::Kind::Text;
  item.text = text;
  // World y scale turns canvas units into pixels: 24 at scale 2 draws at 48. The absolute value
  // keeps a flipped element's size positive.
  item.fontSize = fontSize * std::abs(transform().lossyScale().y);
  item.alignment = alignment;
  item.font = font;
  items.push_back(std::move(item));
}

}  // namespace engine
