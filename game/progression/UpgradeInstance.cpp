/*
 * Keeps the bought level of one upgrade and pays for the next from the owning record's stars.
 */
#include "game/progression/UpgradeInstance.h"

#include "game/progression/PlayerStats.h"
#include "game/progression/UpgradeAsset.h"
#include "game/progression/UpgradeAssets.h"

UpgradeInstance::UpgradeInstance(const UpgradeAsset& asset, PlayerStats& owner)
    : upgradeId(UpgradeAssets::IdOf(asset)), _owner(&owner) {
  SetLvl(0);
}

void UpgradeInstance::SetLvl(int value) {
  lvl = value;
  _onLvlChanged.Invoke(lvl);
}

int UpgradeInstance::CurrentCost() const {
  // The bought count is also the index of the next level; at() throws once all are bought.
  return Asset()->Levels.at(static_cast<size_t>(lvl)).Stars;
}

std::shared_ptr<UpgradeAsset> UpgradeInstance::Asset() const {
  return UpgradeAssets::GetById(upgradeId);
}

void UpgradeInstance::LvlUp() {
  // The price must be taken before the level rises, or the following level's price would be
  // charged.
  _owner->SetStars(_owner->stars - CurrentCost());
  SetLvl(lvl + 1);
}
