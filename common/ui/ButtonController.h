// A button that is shown while every visibility flag is true, clickable while every enabled
// flag is true, and whose click runs its actions in order (those of the moment the click began).
#pragma once

#include <memory>
#include <vector>

#include "common/events/IListenerController.h"
#include "common/events/Listener.h"
#include "common/flags/FlagAll.h"
#include "common/ui/ActionController.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace com::veltorn::common::ui {

class ButtonController : public engine::Component {
 public:
  // Throws std::logic_error "Button controller must be on button" without a Button beside it.
  void OnCreate() override;
  void OnDestroy() override;

  void AddVisible(flags::IFlag<bool>* flag);
  void AddEnabled(flags::IFlag<bool>* flag);
  void AddAction(events::Listener<> action);
  void RemoveAction(const events::Listener<>& action);
  void ClearActions() { _actions.clear(); }
  void ClearAll();
  void AddActionController(const ActionController& ac);
  void AddControls(flags::IFlag<bool>* visible, flags::IFlag<bool>* enabled, events::Listener<> action);
  // Runs the actions when the button is visible and enabled.
  void TryInvoke();

  const flags::FlagAll& VisibleFlag() const { return _visibleFlag; }
  const flags::FlagAll& EnabledFlag() const { return _enabledFlag; }

 private:
  void RunActions();

  std::vector<events::Listener<>> _actions;
  flags::FlagAll _visibleFlag{"Visible", true};
  flags::FlagAll _enabledFlag{"Enabled", true};
  std::vector<std::shared_ptr<events::IListenerController>> _listening;
  engine::Button* _button = nullptr;
  int _clickListener = 0;
};

}  // namespace com::veltorn::common::ui
