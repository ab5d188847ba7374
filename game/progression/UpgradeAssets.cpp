/*
 * Maps between upgrade ids and assets by position in the loaded list.
 */
#include "game/progression/UpgradeAssets.h"

#include "engine/resources/Resources.h"
#include "game/progression/UpgradeAsset.h"

std::vector<std::shared_ptr<UpgradeAsset>> UpgradeAssets::All() {
  return engine::resources::LoadAll<UpgradeAsset>("New/Upgrades");
}

std::shared_ptr<UpgradeAsset> UpgradeAssets::GetById(int upgradeId) {
  // A negative id turns into a huge index, so at() throws for it as for one past the end.
  return All().at(static_cast<size_t>(upgradeId));
}

int UpgradeAssets::IdOf(const UpgradeAsset& asset) {
  const auto upgrades = All();
  for (size_t i = 0; i < upgrades.size(); ++i)
    if (upgrades[i].get() == &asset) return static_cast<int>(i);
  return -1;
}
