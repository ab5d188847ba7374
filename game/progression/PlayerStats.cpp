/*
 * Holds the run's numbers and the upgrade levels, and answers what the bought upgrades give. Each
 * upgrade entry points back at its record to pay from its stars, so moving a record has to
 * redirect those pointers. Effect queries look the upgrade up through its asset and combine that
 * with the entry's bought level.
 */
#include "game/progression/PlayerStats.h"

#include "game/progression/UpgradeAsset.h"
#include "game/progression/UpgradeAssets.h"

PlayerStats::PlayerStats(bool init) {
  if (!init) return;
  for (const auto& asset : UpgradeAssets::All()) Upgrades.emplace_back(*asset, *this);
}

// Listeners belong to views of the old record, so they are not carried over.
PlayerStats::PlayerStats(PlayerStats&& other) noexcept
    : currentScore(other.currentScore),
      Upgrades(std::move(other.Upgrades)),
      stars(other.stars),
      bestResult(other.bestResult),
      overallResult(other.overallResult) {
  AdoptUpgrades();
}

// This record's own listeners stay registered but are not told of the new values.
PlayerStats& PlayerStats::operator=(PlayerStats&& other) noexcept {
  currentScore = other.currentScore;
  Upgrades = std::move(other.Upgrades);
  stars = other.stars;
  bestResult = other.bestResult;
  overallResult = other.overallResult;
  AdoptUpgrades();
  return *this;
}

void PlayerStats::AdoptUpgrades() {
  for (UpgradeInstance& upgrade : Upgrades) upgrade.SetOwner(*this);
}

void PlayerStats::SetStars(int value) {
  // The value is stored before the call, so a listener that reads Stars() sees the new number.
  stars = value;
  _onStarsChanged.Invoke(stars);
}

void PlayerStats::SetCurrentScore(int value) {
  currentScore = value;
  _onCurrentScoreChanged.Invoke(currentScore);
}

// Matches by address, so the argument has to be the cached asset instance; an equal copy would not
// be found.
UpgradeInstance* PlayerStats::GetUpgradeInstanceByAsset(const UpgradeAsset& asset) {
  for (UpgradeInstance& upgrade : Upgrades)
    if (upgrade.Asset().get() == &asset) return &upgrade;
  return nullptr;
}

// Level-0 entries count too, so a result does not mean that anything was bought.
const UpgradeInstance* PlayerStats::FirstWithEffect(UpgradeEffect effect) const {
  for (const UpgradeInstance& upgrade : Upgrades)
    if (upgrade.Asset()->HasEffect(effect)) return &upgrade;
  return nullptr;
}

int PlayerStats::SumOfBoughtValues(UpgradeEffect effect) const {
  const UpgradeInstance* upgrade = FirstWithEffect(effect);
  if (!upgrade) return 0;
  const auto& levels = upgrade->Asset()->Levels;
  int sum = 0;
  // Adds up only the bought levels that carry this effect: with values 1, 2, 3 and lvl 2 the sum
  // is 3.
  for (int i = 0; i < upgrade->lvl && i < static_cast<int>(levels.size()); ++i)
    if (levels[i].Effect == effect) sum += levels[i].Val;
  return sum;
}

int PlayerStats::FightMultiplyer() const {
  const UpgradeInstance* upgrade = FirstWithEffect(UpgradeEffect::StartMinigameBonus);
  // Depends on the bought level and not on Val: 1 with nothing bought, 3 at level 2.
  return upgrade ? upgrade->lvl + 1 : 1;
}

int PlayerStats::ExtraBeerLength() const {
  const UpgradeInstance* upgrade = FirstWithEffect(UpgradeEffect::BeerLength);
  return upgrade ? upgrade->lvl : 0;
}

int PlayerStats::ExtraShavaLength() const {
  return SumOfBoughtValues(UpgradeEffect::ShavaLength);
}

int PlayerStats::ExtraShavaMultiplier() const {
  return SumOfBoughtValues(UpgradeEffect::ShavaExtraMultiplyer);
}

bool PlayerStats::TrickEnabled(int trickId) const {
  for (const UpgradeInstance& upgrade : Upgrades) {
    // The first upgrade that carries the trick decides, by whether at least one of its levels is
    // bought.
    for (const UpgradeLvl& level : upgrade.Asset()->Levels)
      if (level.Effect == UpgradeEffect::Trick && level.Val == trickId) return upgrade.lvl > 0;
  }
  return false;
}
