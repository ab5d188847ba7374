// Static access to the resource assets: the tuning record, the upgrade assets and the bonus
// combination assets. The resource cache loads each on first use and keeps one instance per path.
#pragma once

#include <memory>
#include <vector>

#include "game/base/BonusCommand.h"

class BonusCombination;
class Command;
class Settings;
class UpgradeAsset;

class GameResources {
 public:
  static Settings& GetSettings();
  // In file-name order; an upgrade's id is its position here.
  static std::vector<std::shared_ptr<UpgradeAsset>> Upgrades();
  // Upgrades()[upgradeId]; the id must lie within the list.
  static std::shared_ptr<UpgradeAsset> GetUpgradeById(int upgradeId);
  // The asset's position in Upgrades(), or -1.
  static int GetIdByUpgrade(const UpgradeAsset& asset);
  // One combination per bonus effect, in file-name order.
  static std::vector<std::shared_ptr<BonusCombination>> Combos();
  // The effect over the first combination of that type; absent (with an error line) when no
  // combination exists for it or the value is not an effect.
  static std::shared_ptr<Command> GetCommand(BonusCommand command);

 private:
  static std::shared_ptr<Command> GetCommandByType(BonusCommand command,
                                                   std::shared_ptr<const BonusCombination> combo);
};
