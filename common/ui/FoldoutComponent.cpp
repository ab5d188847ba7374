/*
 * Keeps the open or closed state in a flag and lets a listener apply it to the objects. The click
 * only flips the flag, so code that sets the state directly, as a derived view can, changes the
 * display in the same way.
 */
#include "common/ui/FoldoutComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace com::veltorn::common::ui {

void FoldoutComponent::OnCreate() {
  if (_clickableArea)
    _clickListener = _clickableArea->onClick.AddListener([this] { _foldoutState.SetState(!_foldoutState.State()); });
  _stateListener = _foldoutState.AddListener([this](bool open) {
    // Each part is optional; the two images swap, so one is active while the other is not.
    if (_collapsedArea) _collapsedArea->SetActive(open);
    if (_openedImage) _openedImage->SetActive(open);
    if (_hidedImage) _hidedImage->SetActive(!open);
  });
}

void FoldoutComponent::OnDestroy() {
  // Both listeners capture this and are removed before the component goes. A derived class that
  // overrides this method has to call it.
  if (_stateListener) _stateListener->Remove();
  if (_clickableArea) _clickableArea->onClick.RemoveListener(_clickListener);
}

}  // namespace com::veltorn::common::ui

VORN_TYPE(com::veltorn::common::ui::FoldoutComponent) {
  using Foldout = com::veltorn::common::ui::FoldoutComponent;
  t.Base<engine::Component>();
  t.Field("_titleField", &Foldout::_titleField);
  t.Field("_clickableArea", &Foldout::_clickableArea);
  t.Field("_openedImage", &Foldout::_openedImage);
  t.Field("_hidedImage", &Foldout::_hidedImage);
  t.Field("_collapsedArea", &Foldout::_collapsedArea);
}
