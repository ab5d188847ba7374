// Lays out the active children of an element in a column, top to bottom.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
 protected:
  bool IsVertical() const override { return true; }
};

}  // namespace engine
