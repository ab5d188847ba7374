// Places the children of an element in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup): padding, spacing, alignment of the children in the free space, and
// whether the group sets the children's sizes (between their minimum and preferred sizes, the
// rest of the room shared by flexibility) or leaves them as they are.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutSizes.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool childControlWidth = true;
  bool childControlHeight = true;
  // Children take a share of the free room even with no flexibility of their own.
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  // The group's own sizes along an axis (0 = x, 1 = y), from its children and padding.
  LayoutSizes Sizes(int axis) const;
  // Sets the positions (and, where controlled, sizes) of the children in the group's rectangle.
  void SetLayout() const;

 protected:
  virtual bool IsVertical() const = 0;

 private:
  std::vector<RectTransform*> Children() const;
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
  void SetChildrenAlongAxis(const std::vector<RectTransform*>& children, int axis) const;
  float StartOffset(int axis, float requiredSpace) const;
  float AlignmentOnAxis(int axis) const;
};

}  // namespace engine
