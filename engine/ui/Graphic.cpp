/*
 * Holds what drawable UI elements share: colour mixing and the conversion of a RectTransform into
 * a world-space DrawItem. AddDrawItems is the entry point and hands over to the subclass's
 * AddItems, which can start from RectItem and add its own details.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

VORN_TYPE(Graphic) {
  t.Base<Component>();
  t.Field("color", &Graphic::color);
  t.Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Color Graphic::DrawColor(float groupAlpha) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

void Graphic::AddDrawItems(std::vector<DrawItem>& items, const GraphicDrawState& state) const {
  // Without a RectTransform the graphic adds nothing.
  if (const RectTransform* rect = rectTransform()) AddItems(items, *rect, state);
}

DrawItem Graphic::RectItem(const RectTransform& rect, const GraphicDrawState& state) const {
  const Rect local = rect.rect();
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  DrawItem item;
  item.sortingOrder = state.sortingOrder;
  item.creationIndex = state.canvasIndex;
  item.center = t.TransformPoint(Vec3(local.center())).xy();
  // Sizes stay positive and the flip flags carry the sign: width 100 at scale -2 gives 200 with
  // flipX set.
  item.size = {std::abs(local.width * scale.x), std::abs(local.height * scale.y)};
  item.rotation = t.rotation();
  item.flipX = scale.x < 0;
  item.flipY = scale.y < 0;
  item.color = DrawColor(state.alpha);
  return item;
}

}  // namespace engine
