// One upgrade: its name and picture on the upgrade screen and its levels in buying order.
// Loaded as a list from "New/Upgrades"; an upgrade's id is its position in that list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/progression/UpgradeLvl.h"

namespace engine {
class Sprite;
}

class UpgradeAsset {
 public:
  std::string UpgradeName;
  std::shared_ptr<const engine::Sprite> Img;
  std::vector<UpgradeLvl> Levels;

  bool HasEffect(UpgradeEffect effect) const;
};
