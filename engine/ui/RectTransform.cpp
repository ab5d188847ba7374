/*
 * Computes an element's rectangle from its anchors, size delta, pivot and parent, and keeps the
 * Transform in step with it. Rectangles are derived on each call, climbing from parent to parent
 * until a root canvas, or a parent that has no rectangle, ends the chain; only the links are
 * cached. Place() turns the anchors into a local position and remembers what it wrote, which is
 * how the next call tells who moved the element.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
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

const Canvas* RootCanvasOn(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

Rect RectTransform::RectOf(const Transform& transform) {
  const GameObject& object = transform.gameObject();
  if (const Canvas* canvas = RootCanvasOn(object)) return canvas->rect();
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->rect();
  return {};
}

const RectTransform::Links& RectTransform::links() const {
  // The cached raw pointers are used only while the hierarchy version stands still; a new version
  // looks all of them up again.
  if (_links.version == HierarchyVersion::Current()) return _links;
  // Also sets both parent links back to null, so none from an earlier parent survives.
  _links = {HierarchyVersion::Current(), RootCanvasOn(gameObject())};
  if (const Transform* parent = transform().parent()) {
    _links.parentCanvas = RootCanvasOn(parent->gameObject());
    if (!_links.parentCanvas)
      _links.parentRect = parent->gameObject().GetComponent<RectTransform>();
  }
  return _links;
}

Rect RectTransform::ParentRect() const {
  const Links& l = links();
  if (l.parentCanvas) return l.parentCanvas->rect();
  return l.parentRect ? l.parentRect->rect() : Rect{};
}

Vec2 RectTransform::size() const {
  if (const Canvas* canvas = links().ownRootCanvas) {
    const Rect r = canvas->rect();
    return {r.width, r.height};
  }
  const Rect parent = ParentRect();
  // Anchors 0.25 to 0.75 in a parent 400 wide span 200; a sizeDelta.x of -20 then gives a width of
  // 180.
  return {(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
          (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
}

Rect RectTransform::rect() const {
  if (const Canvas* canvas = links().ownRootCanvas) return canvas->rect();
  const Vec2 s = size();
  // The pivot is the local origin: a 100 by 40 element with pivot (0.5, 0) gets x -50 and y 0.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::screenRect() const {
  const Rect local = rect();
  // All four corners are needed, since under rotation any of them can be the outermost.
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
  // A zero scale has no inverse to bring the point into local space.
  if (scale.x == 0 || scale.y == 0) return false;
  return rect().Contains(transform().InverseTransformPoint(Vec3(screenPoint)).xy());
}

Vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const Vec2 low{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
  const Vec2 high{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
  // Anchors at 100 and 300 with pivot.x 0.25 give 150; when the anchors coincide the pivot makes
  // no difference.
  return {Lerp(low.x, high.x, pivot.x), Lerp(low.y, high.y, pivot.y)};
}

void RectTransform::Place() {
  if (links().ownRootCanvas) return;
  Transform& t = transform();
  GameObject* parent = t.parent() ? &t.parent()->gameObject() : nullptr;
  const Vec2 reference = AnchorReference();
  const Vec2 local = t.localPosition().xy();
  // Whoever wrote last wins: the anchored position, else the Transform (moved or re-parented);
  // with neither touched the element follows its anchors (a resized parent).
  const bool anchoredWritten = anchoredPosition != _placedAnchoredPosition;
  const bool transformMoved = local != _placedLocalPosition || _placedParent.Get() != parent;
  // Before the first placement there is nothing to compare with, so the anchored position rules.
  // Later, a Transform moved to 130 with the reference at 100 yields an anchoredPosition of 30.
  if (_placed && !anchoredWritten && transformMoved) anchoredPosition = local - reference;
  const Vec2 placed = reference + anchoredPosition;
  // Unmoved, the subtree's world values stay known.
  if (placed != local) t.SetLocalPosition({placed.x, placed.y, t.localPosition().z});
  _placed = true;
  // Stored after the step that may rewrite anchoredPosition; an older value here would look like a
  // fresh write on the next call.
  _placedAnchoredPosition = anchoredPosition;
  _placedLocalPosition = placed;
  _placedParent = parent;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  Place();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
  const Rect parent = ParentRect();
  if (axis == 0) {
    // The inverse of size(): a width of 300 over anchors spanning 200 stores 100.
    sizeDelta.x = value - (anchorMax.x - anchorMin.x) * parent.width;
  } else {
    sizeDelta.y = value - (anchorMax.y - anchorMin.y) * parent.height;
  }
}

}  // namespace engine
