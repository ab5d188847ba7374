// A content folder with two upgrade assets, for tests of the player record and its views:
// "New/Upgrades/0_Shava" (ShavaLength 2, ShavaLength 3, StartMinigameBonus 1; costs 3, 5, 8)
// and "New/Upgrades/1_Flip" (one level: Trick 4, cost 2).
#pragma once

#include "tests/support/TempContent.h"

namespace testing_support {

class UpgradeContent : public TempContent {
 public:
  UpgradeContent();
};

}  // namespace testing_support
