// An expandable section: a click on its title area opens or closes the area below. It starts
// closed.
#pragma once

#include <memory>

#include "common/events/IListenerController.h"
#include "common/flags/SimpleFlag.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace com::veltorn::common::ui {

class FoldoutComponent : public engine::Component {
 public:
  engine::Ref<engine::Text> _titleField;
  engine::Ref<engine::Button> _clickableArea;
  engine::Ref<engine::GameObject> _openedImage;
  engine::Ref<engine::GameObject> _hidedImage;
  engine::Ref<engine::GameObject> _collapsedArea;

  void OnCreate() override;
  void OnDestroy() override;
  flags::SimpleFlag& FoldoutState() { return _foldoutState; }

 protected:
  flags::SimpleFlag _foldoutState;

 private:
  std::shared_ptr<events::IListenerController> _stateListener;
  int _clickListener = 0;
};

}  // namespace com::veltorn::common::ui
