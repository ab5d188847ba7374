#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/Canvas.h"

namespace engine {

VORN_TYPE(RectTransform) {
  t.Base<Component>();
  t.Field("anchorMin", &RectTransform::anchorMin);
  t.Field("anchorMax", &RectTransform::anchorMax);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition);
  t.Field("sizeDelta", &RectTransform::sizeDelta);
  t.Field("pivot", &RectTransform::pivot);
}

namespace {

Rect ParentRect(const Transform& transform) {
  const Transform* parent = transform.parent();
  return parent ? RectTransform::RectOf(*parent) : Rect{};
}

}  // namespace

Rect RectTransform::RectOf(const Transform& transform) {
  const GameObject& object = transform.gameObject();
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return canvas->rect();
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->rect();
  return {};
}

Vec2 RectTransform::size() const {
  if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return {canvas->rect().width, canvas->rect().height};
  const Rect parent = ParentRect(transform());
  return {(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
}

Rect RectTransform::rect() const {
  if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return canvas->rect();
  const Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::screenRect() const {
  const Rect local = rect();
  const Vec3 corners[] = {transform().TransformPoint({local.x, local.y}),
                          transform().TransformPoint({local.xMax(), local.y}),
                          transform().TransformPoint({local.x, local.yMax()}),
                          transform().TransformPoint({local.xMax(), local.yMax()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Vec3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  return rect().Contains(transform().InverseTransformPoint(Vec3(screenPoint)).xy());
}

Vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect(transform());
  const Vec2 low{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
  const Vec2 high{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
  return {Lerp(low.x, high.x, pivot.x), Lerp(low.y, high.y, pivot.y)};
}

void RectTransform::Place() {
  if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return;
  Transform& t = transform();
  GameObject* parent = t.parent() ? &t.parent()->gameObject() : nullptr;
  const Vec2 reference = AnchorReference();
  const Vec2 local = t.localPosition().xy();
  // Whoever wrote last wins: the anchored position, else the Transform (moved or re-parented);
  // with neither touched the element follows its anchors (a resized parent).
  const bool anchoredWritten = anchoredPosition != _placedAnchoredPosition;
  const bool transformMoved = local != _placedLocalPosition || _placedParent.Get() != parent;
  if (_placed && !anchoredWritten && transformMoved) anchoredPosition = local - reference;
  const Vec2 placed = reference + anchoredPosition;
  t.SetLocalPosition({placed.x, placed.y, t.localPosition().z});
  _placed = true;
  _placedAnchoredPosition = anchoredPosition;
  _placedLocalPosition = placed;
  _placedParent = parent;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  Place();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
  const Rect parent = ParentRect(transform());
  if (axis == 0) {
    sizeDelta.x = value - (anchorMax.x - anchorMin.x) * parent.width;
  } else {
    sizeDelta.y = value - (anchorMax.y - anchorMin.y) * parent.height;
  }
}

}  // namespace engine
