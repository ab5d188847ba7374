// A label whose text names the controls of the device in use: one text for a touch screen, one
// for keys and the mouse, one for a game controller (an empty one falls back to the desktop's,
// then to the touch one). "{KeyJump}" and the other key fields name the keys the player bound.
#pragma once

#include <string>

#include "engine/core/Component.h"

class DeviceText : public engine::Component {
 public:
  std::string _touchText;
  std::string _desktopText;
  std::string _gamepadText;

  void OnStart() override;
  void OnUpdate() override;

  // The text for the device in use now, keys filled in.
  std::string Current() const;
};
