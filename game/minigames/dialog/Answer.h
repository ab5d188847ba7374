// One answer the player may give: its text on the button and its reward category. Answers are
// told apart by identity: the view finds the chosen one among those shown by its address.
#pragma once

#include <string>

#include "game/minigames/dialog/DialogJson.h"

namespace DialogMinigame {

class Answer {
 public:
  explicit Answer(const answer& read) : _text(read.text), _rewardCategory(read.reward) {}

  const std::string& Text() const { return _text; }
  const std::string& RewardCategory() const { return _rewardCategory; }

 private:
  std::string _text;
  std::string _rewardCategory;
};

}  // namespace DialogMinigame
