// The hub: makes sure a hand orientation is stored, and starts the game with or without the
// tutorial.
#pragma once

#include "engine/core/Component.h"

class HubController : public engine::Component {
 public:
  void OnStart() override;
  void Play();
  void PlayTutorial();
};
