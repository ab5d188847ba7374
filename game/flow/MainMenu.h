// The main menu's play button: leads to the hub.
#pragma once

#include "engine/core/Component.h"

class MainMenu : public engine::Component {
 public:
  void Play();
};
