// The tuning of one bonus effect; one asset per effect under "Old/Combos".
#pragma once

#include "game/base/BonusCommand.h"

class BonusCombination {
 public:
  BonusCommand Command = BonusCommand::Money;
  float Duration = 0;  // seconds
  float Var = 0;       // the effect's parameter (Rage: the hero's size factor)
  bool undoOnCrash = false;
};
