/*
 * Joins two combined flags and a list of actions to the engine button on the same object. OnCreate
 * subscribes to the flags and to the click, and OnDestroy undoes both. Callers add flags and
 * actions piece by piece or as a set, and a click or TryInvoke runs the list.
 */
#include "common/ui/ButtonController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/Button.h"

namespace com::veltorn::common::ui {

void ButtonController::OnCreate() {
  _button = GetComponent<engine::Button>();
  // Thrown before anything is subscribed, so a failed creation leaves no listener behind;
  // OnDestroy then finds _button null and skips it.
  if (!_button) throw std::logic_error("Button controller must be on button");
  _clickListener = _button->onClick.AddListener([this] { RunActions(); });
  _listening.push_back(_visibleFlag.AddListener([this](bool visible) { gameObject().SetActive(visible); }));
  _listening.push_back(_enabledFlag.AddListener([this](bool enabled) { _button->interactable = enabled; }));
}

void ButtonController::OnDestroy() {
  // The flag listeners capture this, so they must be gone before the component is.
  for (auto& controller : _listening) controller->Remove();
  _listening.clear();
  if (_button) _button->onClick.RemoveListener(_clickListener);
}

void ButtonController::RunActions() {
  const auto actions = _actions;  // an action may change the list
  for (const auto& action : actions) action();
}

void ButtonController::AddVisible(flags::IFlag<bool>* flag) {
  // A null flag means no condition, which lets AddControls pass on an absent Allowed flag.
  if (flag) _visibleFlag.AddFlag(*flag, false);
}

void ButtonController::AddEnabled(flags::IFlag<bool>* flag) {
  if (flag) _enabledFlag.AddFlag(*flag, false);
}

void ButtonController::AddAction(events::Listener<> action) {
  if (action) _actions.push_back(std::move(action));
}

void ButtonController::RemoveAction(const events::Listener<>& action) {
  if (!action) return;
  // Removes the first equal action only: one that was added twice still runs once after a single
  // removal.
  if (auto found = std::find(_actions.begin(), _actions.end(), action); found != _actions.end())
    _actions.erase(found);
}

void ButtonController::ClearAll() {
  // Drops the flags and actions but keeps the subscriptions made in OnCreate, so the controller
  // can be filled again.
  _visibleFlag.RemoveAllFlags();
  _enabledFlag.RemoveAllFlags();
  ClearActions();
}

void ButtonController::AddActionController(const ActionController& ac) {
  AddControls(ac.Active, ac.Allowed, ac.OnClick);
}

void ButtonController::AddControls(flags::IFlag<bool>* visible, flags::IFlag<bool>* enabled,
                                   events::Listener<> action) {
  AddVisible(visible);
  AddEnabled(enabled);
  AddAction(std::move(action));
}

void ButtonController::TryInvoke() {
  // RunActions does not look at the flags, so a call that doesn't come from a click must test them
  // here.
  if (_visibleFlag.Value() && _enabledFlag.Value()) RunActions();
}

}  // namespace com::veltorn::common::ui

VORN_TYPE(com::veltorn::common::ui::ButtonController) { t.Base<engine::Component>(); }
