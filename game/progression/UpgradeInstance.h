// The player's state of one upgrade: which upgrade (its position in the asset list) and how many
// levels are bought. Owned by the player record.
#pragma once

#include <memory>

#include "engine/core/Delegate.h"

class PlayerStats;
class UpgradeAsset;

class UpgradeInstance {
 public:
  UpgradeInstance() = default;
  UpgradeInstance(const UpgradeAsset& asset, PlayerStats& owner);

  int upgradeId = 0;
  int lvl = 0;  // levels bought; equal to the number of levels when fully bought

  engine::Delegate<int>& OnLvlChanged() { return _onLvlChanged; }
  int Lvl() const { return lvl; }
  void SetLvl(int value);
  // The star price of the next level; only while a next level exists.
  int CurrentCost() const;
  std::shared_ptr<UpgradeAsset> Asset() const;
  // Pays the next level from the owner's stars and raises the level. The buy button checks the
  // price and the last level before it calls this.
  void LvlUp();

  void SetOwner(PlayerStats& owner) { _owner = &owner; }

 private:
  engine::Delegate<int> _onLvlChanged;
  PlayerStats* _owner = nullptr;
};
