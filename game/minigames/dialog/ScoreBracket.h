// One row of the dialog's score table: what an answer of a reward category adds to the run.
#pragma once

#include <string>

namespace DialogMinigame {

struct ScoreBracket {
  std::string Id;  // the reward category, matched exactly
  int Score = 0;
};

}  // namespace DialogMinigame
