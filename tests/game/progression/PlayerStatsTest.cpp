/*
 * Checks the live record of a player: how a new one is filled from the upgrade assets, which
 * events its setters raise, and how effect queries and purchases follow the bought levels. The
 * expected effects and prices come from the two upgrades of UpgradeContent, so a change there
 * changes the numbers here.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/base/GameResources.h"
#include "game/progression/PlayerStats.h"
#include "game/progression/UpgradeAsset.h"
#include "tests/support/UpgradeContent.h"

namespace {

struct PlayerStatsTest : testing::Test {
  engine::Application app;
  testing_support::UpgradeContent content;
};

TEST_F(PlayerStatsTest, ANewRecordHasOneEntryPerUpgradeInAssetOrder) {
  PlayerStats stats(true);
  EXPECT_EQ(stats.stars, 2);
  EXPECT_EQ(stats.currentScore, 0);
  EXPECT_EQ(stats.bestResult, 0);
  EXPECT_EQ(stats.overallResult, 0);
  ASSERT_EQ(stats.Upgrades.size(), 2u);
  EXPECT_EQ(stats.Upgrades[0].upgradeId, 0);
  EXPECT_EQ(stats.Upgrades[1].upgradeId, 1);
  EXPECT_EQ(stats.Upgrades[1].lvl, 0);
  EXPECT_TRUE(PlayerStats().Upgrades.empty());
}

TEST_F(PlayerStatsTest, AddScoreRaisesTheNewScoreOnce) {
  PlayerStats stats;
  stats.SetCurrentScore(10);
  std::vector<int> seen;
  stats.OnCurrentScoreChanged().Add([&](int v) { seen.push_back(v); });
  // The event carries the new total, 10 + 5 = 15, and not the 5 that was added.
  stats.AddScore(5);
  EXPECT_EQ(seen, std::vector<int>{15});
}

TEST_F(PlayerStatsTest, EffectQueriesFollowTheBoughtLevels) {
  PlayerStats stats(true);
  EXPECT_EQ(stats.ExtraShavaLength(), 0);
  EXPECT_EQ(stats.FightMultiplyer(), 1);
  EXPECT_FALSE(stats.TrickEnabled(4));
  // Levels are written straight into the entries, with no purchase and no event, so the queries
  // have to read lvl at the moment they are called.
  stats.Upgrades[0].lvl = 1;
  EXPECT_EQ(stats.ExtraShavaLength(), 2);
  stats.Upgrades[0].lvl = 2;
  EXPECT_EQ(stats.ExtraShavaLength(), 5);
  EXPECT_EQ(stats.FightMultiplyer(), 3) << "the first upgrade with the effect, its lvl + 1";
  EXPECT_EQ(stats.ExtraBeerLength(), 0) << "no upgrade has the effect";
  EXPECT_EQ(stats.ExtraShavaMultiplier(), 0);
  stats.Upgrades[1].lvl = 1;
  EXPECT_TRUE(stats.TrickEnabled(4));
  EXPECT_FALSE(stats.TrickEnabled(5));
}

TEST_F(PlayerStatsTest, LevelUpPaysTheNextLevelFromTheOwnersStars) {
  PlayerStats stats(true);
  // Nine stars pay for exactly two levels: the first costs 3 and leaves 6, the second costs 5 and
  // leaves 1. LvlUp is called on the entry, yet the stars leave the record that holds it.
  stats.SetStars(9);
  std::vector<int> stars, levels;
  stats.OnStarsChanged().Add([&](int v) { stars.push_back(v); });
  stats.Upgrades[0].OnLvlChanged().Add([&](int v) { levels.push_back(v); });
  stats.Upgrades[0].LvlUp();
  stats.Upgrades[0].LvlUp();
  EXPECT_EQ(stars, (std::vector<int>{6, 1}));
  EXPECT_EQ(levels, (std::vector<int>{1, 2}));
  EXPECT_EQ(stats.Upgrades[0].CurrentCost(), 8);
}

}  // namespace
