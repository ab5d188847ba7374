// Follows which device the player is using (keys and the mouse, fingers, or a game controller)
// for the whole session, so that any screen's hints can name the controls at hand. Lives on the
// start-up scene's lasting object; a desktop until a finger is seen.
#pragma once

#include "engine/core/Component.h"
#include "game/base/TutorialInputDevice.h"

class InputDeviceWatcher : public engine::Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  static InputDevice Current();
};
