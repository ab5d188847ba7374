/*
 * Writes two upgrade assets into the temporary content folder, which the base constructor has
 * already created and made current.
 */
#include "tests/support/UpgradeContent.h"

namespace testing_support {

UpgradeContent::UpgradeContent() {
  // The effect changes at the third level, so the first two values share an effect and the last
  // does not.
  Write("New/Upgrades/0_Shava.json", R"({"type": "UpgradeAsset", "fields": {
      "UpgradeName": "Шаверма", "Levels": [
        {"Stars": 3, "Description": "first", "Effect": "ShavaLength", "Val": 2},
        {"Stars": 5, "Description": "second", "Effect": "ShavaLength", "Val": 3},
        {"Stars": 8, "Description": "third", "Effect": "StartMinigameBonus", "Val": 1}]}})");
  Write("New/Upgrades/1_Flip.json", R"({"type": "UpgradeAsset", "fields": {
      "UpgradeName": "Сальто", "Levels": [
        {"Stars": 2, "Description": "flip", "Effect": "Trick", "Val": 4}]}})");
}

}  // namespace testing_support
