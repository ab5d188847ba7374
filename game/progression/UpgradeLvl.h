// One level of an upgrade: its star cost, the text shown while it is next, and its effect.
#pragma once

#include <string>

#include "game/progression/UpgradeEffect.h"

struct UpgradeLvl {
  int Stars = 0;
  std::string Description;
  UpgradeEffect Effect = UpgradeEffect::Trick;
  int Val = 0;  // the effect's amount, or the trick's id for Trick
};
