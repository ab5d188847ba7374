// Overrides the sizes a layout group reads from an element; a negative value leaves that size to
// the element's content. `ignoreLayout` takes the element out of its parent's layout.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
};

}  // namespace engine
