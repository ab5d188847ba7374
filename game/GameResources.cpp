/*
 * Fetches the settings, upgrades and bonus combinations from fixed resource paths. An upgrade's id
 * is its position in the loaded list, so ids hold only while that list keeps its order.
 */
#include "game/GameResources.h"

#include "engine/resources/Resources.h"
#include "game/Settings.h"
#include "progression/UpgradeAsset.h"
#include "track/BonusCombination.h"

Settings& GameResources::GetSettings() { return *engine::resources::Load<Settings>("Settings"); }

std::vector<std::shared_ptr<UpgradeAsset>> GameResources::Upgrades() {
  return engine::resources::LoadAll<UpgradeAsset>("New/Upgrades");
}

// A negative id becomes a huge index in the cast, so at() throws std::out_of_range for it too.
std::shared_ptr<UpgradeAsset> GameResources::GetUpgradeById(int upgradeId) {
  return Upgrades().at(static_cast<size_t>(upgradeId));
}

// Compares addresses, not contents: an equal copy of an asset gives -1.
int GameResources::GetIdByUpgrade(const UpgradeAsset& asset) {
  const auto upgrades = Upgrades();
  for (size_t i = 0; i < upgrades.size(); ++i)
    if (upgrades[i].get() == &asset) return static_cast<int>(i);
  return -1;
}

std::vector<std::shared_ptr<BonusCombination>> GameResources::Combos() {
  return engine::resources::LoadAll<BonusCombination>("Old/Combos");
}
