/*
 * Computes sizes for a row or column of children and writes their rectangles. Sizes adds up the
 * children's minimum, preferred and flexible sizes along the main axis and takes the largest
 * across it; SetLayout then distributes the group's actual size by those totals. IsVertical,
 * supplied by the subclass, decides which axis is the main one. Both passes go through ChildSizes,
 * so measuring and placing agree on each child's needs.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

VORN_TYPE(RectOffset) {
  t.Field("left", &RectOffset::left);
  t.Field("right", &RectOffset::right);
  t.Field("top", &RectOffset::top);
  t.Field("bottom", &RectOffset::bottom);
}

VORN_ENUM(ChildAlignment, {{"UpperLeft", ChildAlignment::UpperLeft},
                           {"UpperCenter", ChildAlignment::UpperCenter},
                           {"UpperRight", ChildAlignment::UpperRight},
                           {"MiddleLeft", ChildAlignment::MiddleLeft},
                           {"MiddleCenter", ChildAlignment::MiddleCenter},
                           {"MiddleRight", ChildAlignment::MiddleRight},
                           {"LowerLeft", ChildAlignment::LowerLeft},
                           {"LowerCenter", ChildAlignment::LowerCenter},
                           {"LowerRight", ChildAlignment::LowerRight}});

VORN_TYPE(LayoutGroup) {
  t.Base<Component>();
  t.Field("padding", &LayoutGroup::padding);
  t.Field("spacing", &LayoutGroup::spacing);
  t.Field("childAlignment", &LayoutGroup::childAlignment);
  t.Field("childControlWidth", &LayoutGroup::childControlWidth);
  t.Field("childControlHeight", &LayoutGroup::childControlHeight);
  t.Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
  t.Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

namespace {

float& On(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float On(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  // Keeps sibling order, which becomes the layout order. The pointers are used unchecked later, so
  // TakesPart has to turn away children without a RectTransform.
  for (const Transform* child : transform().children())
    if (LayoutSizes::TakesPart(child->gameObject()))
      children.push_back(child->gameObject().GetComponent<RectTransform>());
  return children;
}

LayoutSizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes sizes;
  if (controlSize) {
    sizes = LayoutSizes::Of(child.gameObject(), axis);
  } else {
    // A child whose size is not controlled reports its present size as both minimum and preferred,
    // so it never counts as shrinkable.
    sizes.min = sizes.preferred = On(child.size(), axis);
  }
  // Forced expansion guarantees one share of the spare space, but a larger flexible value is kept.
  if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes LayoutGroup::Sizes(int axis) const {
  const std::vector<RectTransform*> children = Children();
  const bool alongMain = (axis == 1) == IsVertical();
  LayoutSizes total;
  for (const RectTransform* child : children) {
    const LayoutSizes c = ChildSizes(*child, axis);
    if (alongMain) {
      total.min += c.min;
      total.preferred += c.preferred;
      total.flexible += c.flexible;
    } else {
      total.min = std::max(total.min, c.min);
      total.preferred = std::max(total.preferred, c.preferred);
      total.flexible = std::max(total.flexible, c.flexible);
    }
  }
  // There is one gap fewer than there are children; the empty check also stops the unsigned size()
  // - 1 from wrapping. Three children of 50 with spacing 10 make 170 before padding.
  if (alongMain && !children.empty()) {
    total.min += spacing * static_cast<float>(children.size() - 1);
    total.preferred += spacing * static_cast<float>(children.size() - 1);
  }
  const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  total.min += pad;
  total.preferred += pad;
  return total;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the alignments being numbered row by row from the upper left: MiddleRight as 5 gives
  // column 2, so 1.0 on x, and row 1, so 0.5 on y.
  const int index = static_cast<int>(childAlignment);
  return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

// From the top left corner of the group to where content of `requiredSpace` starts.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  const RectTransform* own = GetComponent<RectTransform>();
  const float available = own ? On(own->size(), axis) : 0;
  const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  // Goes negative when the content is too large, so centred content spills over on both sides.
  // With 200 available, padding 10 + 10 and 100 required, centring starts at 10 + 40 = 50.
  const float surplus = available - requiredSpace - pad;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildrenAlongAxis(const std::vector<RectTransform*>& children,
                                       int axis) const {
  const RectTransform* groupRect = GetComponent<RectTransform>();
  const float size = groupRect ? On(groupRect->size(), axis) : 0;
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  // Positions run from the top left corner: right along x, down along y.
  const auto place = [axis](RectTransform& child, float position, float length) {
    // Both anchors meet at the parent's left or top edge, so sizeDelta equals the child's length
    // and later changes of the parent's size do not stretch it.
    On(child.anchorMin, axis) = On(child.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    On(child.sizeDelta, axis) = length;
    // The anchored position refers to the pivot, and y grows upwards, hence the signs: position
    // 10, length 40 and pivot 0.5 give 30 on x and -30 on y.
    On(child.anchoredPosition, axis) =
        axis == 0 ? position + length * child.pivot.x : -position - length * (1 - child.pivot.y);
  };

  // Across the main axis each child is sized and aligned on its own, without regard to its
  // siblings.
  if ((axis == 1) != IsVertical()) {
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float inner = size - pad;
    for (RectTransform* child : children) {
      const LayoutSizes c = ChildSizes(*child, axis);
      const float upper = c.flexible > 0 ? size : c.preferred;
      // With 180 inside, a child of minimum 50 and preferred 100 gets 100, or 180 if flexible.
      // With only 30 inside it keeps its minimum of 50 and overflows.
      const float required = inner < c.min ? c.min : std::min(inner, upper);
      const float start = StartOffset(axis, required);
      if (controlSize) {
        place(*child, start, required);
      } else {
        const float own = On(child->size(), axis);
        // An uncontrolled child keeps its size and is aligned within the slot it was given.
        place(*child, start + (required - own) * alignment, own);
      }
    }
    return;
  }

  const LayoutSizes total = Sizes(axis);
  float position = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) {
      const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
      // StartOffset subtracts the padding itself, so it is taken out of the total here to avoid
      // counting it twice.
      position = StartOffset(axis, total.preferred - pad);
    } else {
      // A surplus of 60 shared by flexible values 1 and 2 gives them 20 and 40.
      perFlexible = surplus / total.flexible;
    }
  }
  float minToPreferred = 0;
  // Equal totals would divide by zero; each child's minimum then serves as its length before any
  // flexible share. Otherwise totals of 100 and 200 in a size of 150 give 0.5, putting every child
  // halfway between its minimum and preferred size.
  if (total.min != total.preferred)
    minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* child : children) {
    const LayoutSizes c = ChildSizes(*child, axis);
    const float length = Lerp(c.min, c.preferred, minToPreferred) + c.flexible * perFlexible;
    if (controlSize) {
      place(*child, position, length);
    } else {
      const float own = On(child->size(), axis);
      place(*child, position + (length - own) * alignment, own);
    }
    // Advances by the slot's length, not the child's own size, so an uncontrolled child still
    // takes up its full share.
    position += length + spacing;
  }
}

void LayoutGroup::SetLayout() const {
  const std::vector<RectTransform*> children = Children();
  SetChildrenAlongAxis(children, 0);
  SetChildrenAlongAxis(children, 1);
  // Placed only after both axes are written, so each child is updated once with its complete
  // rectangle.
  for (RectTransform* child : children) child->Place();
}

}  // namespace engine
