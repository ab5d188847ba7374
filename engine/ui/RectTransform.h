// The rectangle of a UI element, laid out in its parent's rectangle (or the canvas): anchors,
// pivot, anchored position and size delta, in canvas units. UI objects live in a space where one
// world unit is one screen pixel, so the object's Transform is the element's pivot on screen; the
// layout pass keeps the two in step both ways (a tween that moves the Transform moves the element).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  // Fractions of the parent rectangle; equal min and max pin a point, different ones stretch.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The pivot relative to the anchor reference point, in the parent's units.
  Vec2 anchoredPosition;
  // Size added to the anchors' span: the whole size when the anchors pin a point.
  Vec2 sizeDelta{100, 100};
  // Fraction of the own rectangle that sits at the position (0.5, 0.5: the centre).
  Vec2 pivot{0.5f, 0.5f};

  // Size in local units (canvas units when nothing is scaled).
  Vec2 size() const;
  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Axis-aligned bounds on screen, in pixels (origin bottom left).
  Rect screenRect() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  void SetAnchoredPosition(Vec2 position);
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors' span.
  void SetSizeWithCurrentAnchors(int axis, float value);

  // Moves the Transform to the anchored position, first taking over any move of the Transform
  // (or a change of parent) made since the last placement. Run by the layout pass every frame.
  void Place();

  void OnCreate() override { Place(); }

  // The rectangle children are laid out in, for any transform: the canvas, a RectTransform, or
  // an empty rectangle at the origin of a plain object.
  static Rect RectOf(const Transform& transform);

 private:
  // Where this element's rectangle comes from: a root canvas on its own object, or the parent's
  // root canvas or rectangle. Looked up again after the object tree changes
  // (engine::HierarchyVersion); the rectangles themselves are worked out on every call, so
  // changed anchors, sizes and screens show at once.
  struct Links {
    uint64_t version = 0;
    const Canvas* ownRootCanvas = nullptr;
    const Canvas* parentCanvas = nullptr;
    const RectTransform* parentRect = nullptr;
  };
  const Links& links() const;
  Rect ParentRect() const;
  Vec2 AnchorReference() const;

  mutable Links _links;
  bool _placed = false;
  Vec2 _placedAnchoredPosition;
  Vec2 _placedLocalPosition;
  Ref<GameObject> _placedParent;
};

}  // namespace engine
