// The reward panel on a dormant root object, with chests at 100, 300 and 600 and its labels and
// button under a parent object. The caller wakes the root.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/rewards/RewardScreen.h"

namespace testing_support {

class RewardPanel {
 public:
  RewardPanel(engine::GameObject& root, engine::GameObject& parent);

  RewardScreen& rewards() { return *_rewards; }
  engine::Slider& slider() { return *_slider; }
  engine::Text& counter() { return *_counter; }
  engine::GameObject& rewardButton() { return *_rewardButton; }

 private:
  RewardScreen* _rewards = nullptr;
  engine::Slider* _slider = nullptr;
  engine::Text* _counter = nullptr;
  engine::GameObject* _rewardButton = nullptr;
};

}  // namespace testing_support
