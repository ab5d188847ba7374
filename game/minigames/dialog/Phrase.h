// One robber line and the answers offered to it, in display order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/dialog/Answer.h"
#include "game/minigames/dialog/DialogJson.h"

namespace DialogMinigame {

class Phrase {
 public:
  explicit Phrase(const phrase& read);

  std::string NpcText;
  std::vector<std::shared_ptr<Answer>> Answers;
};

}  // namespace DialogMinigame
