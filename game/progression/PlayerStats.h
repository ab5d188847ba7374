// The persistent player record: the run's score, stars, best and overall results and upgrade
// levels. One per process, owned by the game manager, written to the save file.
#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "game/progression/UpgradeEffect.h"
#include "game/progression/UpgradeInstance.h"

class UpgradeAsset;

class PlayerStats {
 public:
  static constexpr int kNewRecordStars = 2;

  // Empty record: no upgrades, 2 stars, every number 0.
  PlayerStats() = default;
  // A new installation's record: one level-0 entry per upgrade asset, in asset order.
  explicit PlayerStats(bool init);
  PlayerStats(const PlayerStats&) = delete;
  PlayerStats& operator=(const PlayerStats&) = delete;
  PlayerStats(PlayerStats&& other) noexcept;
  PlayerStats& operator=(PlayerStats&& other) noexcept;

  int currentScore = 0;
  std::vector<UpgradeInstance> Upgrades;
  int stars = kNewRecordStars;
  int bestResult = 0;
  int overallResult = 0;

  engine::Delegate<int>& OnStarsChanged() { return _onStarsChanged; }
  engine::Delegate<int>& OnCurrentScoreChanged() { return _onCurrentScoreChanged; }

  int Stars() const { return stars; }
  void SetStars(int value);
  int CurrentScore() const { return currentScore; }
  void SetCurrentScore(int value);
  int BestResult() const { return bestResult; }
  void SetBestResult(int value) { bestResult = value; }
  int OverallResult() const { return overallResult; }
  void SetOverallResult(int value) { overallResult = value; }
  void AddScore(int v) { SetCurrentScore(currentScore + v); }

  UpgradeInstance* GetUpgradeInstanceByAsset(const UpgradeAsset& asset);
  // Points every entry of Upgrades back at this record (after Upgrades was filled or moved).
  void AdoptUpgrades();

  int FightMultiplyer() const;
  int ExtraBeerLength() const;
  int ExtraShavaLength() const;
  int ExtraShavaMultiplier() const;
  bool TrickEnabled(int trickId) const;

 private:
  const UpgradeInstance* FirstWithEffect(UpgradeEffect effect) const;
  int SumOfBoughtValues(UpgradeEffect effect) const;

  engine::Delegate<int> _onStarsChanged;
  engine::Delegate<int> _onCurrentScoreChanged;
};
