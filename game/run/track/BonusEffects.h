// The bonus combination assets under Old/Combos and the effects made from them. The resource cache
// loads each on first use and keeps one instance per path.
#pragma once

#include <memory>
#include <vector>

#include "game/base/BonusCommand.h"

class BonusCombination;
class Command;

class BonusEffects {
 public:
  // One combination per bonus effect, in file-name order.
  static std::vector<std::shared_ptr<BonusCombination>> Combos();
  // The effect over the first combination of that type; absent (with an error line) when no
  // combination exists for it or the value is not an effect.
  static std::shared_ptr<Command> GetCommand(BonusCommand command);

 private:
  static std::shared_ptr<Command> GetCommandByType(BonusCommand command,
                                                   std::shared_ptr<const BonusCombination> combo);
};
