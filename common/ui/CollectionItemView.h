// One item of a collection in the inspector: the area that holds the item's view, and the button
// that removes it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace com::veltorn::common::ui::serialization {

class CollectionItemView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Area;
  engine::Ref<engine::Button> CloseButton;
};

}  // namespace com::veltorn::common::ui::serialization
