/*
 * Moves a cursor through a tree of member views, so that a value is written to or read from the
 * view under it. A step down from a view stacks that view; the first step goes through the root
 * and stacks nothing. Each successful AddLevel needs a RemoveOneLevel with the same omitted flag.
 */
#include "common/ui/SaveProcessorUi.h"

#include <iostream>

namespace com::veltorn::common::ui::serialization {

void SaveProcessorUi::SetRootView(IMemberView* rootView) {
  _rootView = rootView;
  _view = nullptr;
  _viewList.clear();
}

// On false the cursor and the stack are as before, so a level that was refused must not be left.
bool SaveProcessorUi::AddLevel(const std::string& name, bool omitted, bool add) {
  if (omitted) return true;
  if (_view) {
    IMemberView* next = _view->AddLevel(name, add);
    if (!next) return false;
    _viewList.push_back(_view);
    _view = next;
    return true;
  }
  _view = _rootView ? _rootView->AddLevel(name, add) : nullptr;
  return _view != nullptr;
}

void SaveProcessorUi::RemoveOneLevel(bool omitted) {
  if (omitted) return;
  IMemberView* back = _view ? _view->RemoveLevel() : nullptr;
  // The view under the cursor answers first; the stack is used only when it returns nullptr, and
  // an empty stack leaves no current view.
  if (!back && !_viewList.empty()) {
    back = _viewList.back();
    _viewList.pop_back();
  }
  _view = back;
}

void SaveProcessorUi::AddField(const std::string& name, const std::string& value) {
  if (!AddLevel(name, false, true)) return;
  _view->SetValue(value);
  RemoveOneLevel(false);
}

std::optional<std::string> SaveProcessorUi::GetField(const std::string& name) {
  if (!AddLevel(name, false, false)) return std::nullopt;
  auto value = _view->GetValue();
  RemoveOneLevel(false);
  return value;
}

void SaveProcessorUi::AddData(const std::string& value) {
  if (!_view) return;
  try {
    _view->SetValue(value);
  } catch (const std::exception& error) {
    std::cout << error.what() << std::endl;
    throw;
  }
}

std::optional<std::string> SaveProcessorUi::GetData(const std::optional<std::string>&) {
  return _view ? _view->GetValue() : std::nullopt;
}

void SaveProcessorUi::ForEachLevel(const std::function<void(const std::string&)>& action) {
  IMemberView* start = _view;
  if (!start) return;
  for (IMemberView* child : start->GetCollectionLevels()) {
    const auto name = child->Name();
    if (!name) continue;
    // A leaf answers to its own name with itself, so entering it from itself stacks it once, and
    // RemoveOneLevel takes that entry off again.
    _view = child;
    AddLevel(*name, false, false);
    action(*name);
    RemoveOneLevel(false);
  }
  _view = start;
}

}  // namespace com::veltorn::common::ui::serialization
