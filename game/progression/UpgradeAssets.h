// The upgrade assets under New/Upgrades. The resource cache loads each on first use and keeps one
// instance per path.
#pragma once

#include <memory>
#include <vector>

class UpgradeAsset;

class UpgradeAssets {
 public:
  // In file-name order; an upgrade's id is its position here.
  static std::vector<std::shared_ptr<UpgradeAsset>> All();
  // All()[upgradeId]; the id must lie within the list.
  static std::shared_ptr<UpgradeAsset> GetById(int upgradeId);
  // The asset's position in All(), or -1.
  static int IdOf(const UpgradeAsset& asset);
};
