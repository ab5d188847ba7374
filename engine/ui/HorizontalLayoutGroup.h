// Lays out the active children of an element in a row, left to right.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
 protected:
  bool IsVertical() const override { return false; }
};

}  // namespace engine
