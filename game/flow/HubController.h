// The hub: makes sure a hand orientation is stored, offers the hand choice, the tutorial replay
// and the way back to the menu. Both ways into a run skip the menu the player has just left.
#pragma once

#include "engine/core/Component.h"

class HubController : public engine::Component {
 public:
  void OnStart() override;
  void Play();
  void PlayTutorial();
  void BackToMenu();
};
