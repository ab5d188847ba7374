/*
 * Follows a bonus from its appearance to one of its two ends: picked up, or destroyed untouched. A
 * pickup pays score, shows a popup, plays a sound, starts the effect on the hero and removes the
 * bonus together with its holder object. Money destroyed untouched raises the hero's LostMoney,
 * unless it is harmless, the run is not in play, the hero is flashing or the scene is being
 * reloaded. The tests place bonuses on the hero or eight units ahead, run frames and compare these
 * counters.
 */
#include "game/run/track/Bonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/HapticType.h"
#include "tests/support/BonusFixture.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/Command.h"

namespace {

using testing_support::HeroPosition;
using testing_support::SpawnBonus;

// The hero stands still and earns nothing by distance, so the score moves only by bonuses.
struct BonusRun : testing::Test {
  testing_support::RunFixture run;
  VornController& hero = run.hero();

  BonusRun() {
    hero.CanDistanceProgressIncrease = false;
    hero.IsInputWorking = false;
    testing_support::UseTextPopups();
  }
  // Far ahead on the road, where nothing touches it.
  Bonus& SpawnAway(const char* path) {
    return SpawnBonus(path, HeroPosition() + engine::Vec2{8, 0});
  }
};

struct PayCase {
  float moneyMultiplyer;
  int score;
  int paid;
};

// Halves go to the even neighbour: 1.5 x 25 = 37.5 pays 38, 0.5 x 25 = 12.5 pays 12, and 2.5 x 1 =
// 2.5 pays 2. Rounding halves up would give 13 and 3 in the last two cases.
TEST_F(BonusRun, TouchingMoneyPaysItsScoreTimesTheMultiplierRoundedHalfToEven) {
  engine::LogCapture log;
  const PayCase cases[] = {{1, 25, 25}, {2, 25, 50}, {1.5f, 25, 38}, {0.5f, 25, 12}, {2.5f, 1, 2}};
  for (const PayCase& c : cases) {
    hero.MoneyMultiplyer = c.moneyMultiplyer;
    Bonus& bonus = SpawnBonus("Prefabs/Bonuses/Money", HeroPosition());
    bonus.Score = c.score;
    const int before = run.stats().CurrentScore();
    run.RunFrame();
    EXPECT_EQ(run.stats().CurrentScore() - before, c.paid) << c.moneyMultiplyer << " x " << c.score;
    EXPECT_EQ(testing_support::PopupTexts().back(), "+" + std::to_string(c.paid));
  }
  // The sounds are not loaded here, so the "not found" line stands as proof that a sound was asked
  // for. One line per case also shows that no coin rang twice.
  EXPECT_EQ(log.Count("Sound: Coin not found!"), std::size(cases)) << "each coin rings";
  EXPECT_EQ(log.Count("Sound: ShawarmaStart not found!"), 0);
}

TEST_F(BonusRun, APickupRemovesTheHolderStartsTheEffectAndGivesFeedback) {
  engine::LogCapture log;
  Bonus& bonus = SpawnBonus("Prefabs/Bonuses/Shawarma", HeroPosition());
  // The holder is the parent of the bonus and has to be fetched before the pickup, since both are
  // gone afterwards.
  engine::GameObject& holder = bonus.transform().parent()->gameObject();
  const engine::Ref<engine::GameObject> holderRef = &holder;
  run.RunFrames(2);
  EXPECT_EQ(holderRef.Get(), nullptr);
  ASSERT_EQ(hero.currentCombos.size(), 1u);
  EXPECT_EQ(hero.currentCombos[0]->asset->Command, BonusCommand::Speed);
  EXPECT_NE(hero.currentCombos[0]->Img, nullptr);
  EXPECT_EQ(log.Count("Sound: ShawarmaStart not found!"), 1);
  EXPECT_EQ(run.haptics().Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
  EXPECT_EQ(hero.LostMoney.State(), 0);
}

// With the score collider on, two of the hero's colliders meet the coin in the same frame. Paying
// for each contact would give 50 and two popups.
TEST_F(BonusRun, BothHeroCollidersTouchingInOneFramePayOnce) {
  hero.ScoreCollider()->SetEnabled(true);
  const int before = run.stats().CurrentScore();
  SpawnBonus("Prefabs/Bonuses/Money", HeroPosition());
  run.RunFrames(2);
  EXPECT_EQ(run.stats().CurrentScore() - before, 25);
  EXPECT_EQ(testing_support::PopupTexts().size(), 1u);
}

// The flag named after the shawarma blocks money as well: the coin stays in the world,
// uncollected, with no score and no effect.
TEST_F(BonusRun, NoPickupOnceTheRunIsLost) {
  hero.CanCollectShawarma = false;
  Bonus& bonus = SpawnBonus("Prefabs/Bonuses/Money", HeroPosition());
  const engine::Ref<Bonus> bonusRef = &bonus;
  const int before = run.stats().CurrentScore();
  run.RunFrames(3);
  ASSERT_NE(bonusRef.Get(), nullptr);
  EXPECT_FALSE(bonus.collected);
  EXPECT_EQ(run.stats().CurrentScore(), before);
  EXPECT_TRUE(hero.currentCombos.empty());
}

struct LossCase {
  const char* path;
  bool harmless;
  int lost;
};

// The bonus gets a frame to start before its holder is destroyed, and another for the destruction
// to take effect. LostMoney keeps adding up over the cases, so each one compares with the count
// read just before.
TEST_F(BonusRun, DestroyingAnUncollectedBonusCountsLostMoneyOnlyForHarmfulMoney) {
  const LossCase cases[] = {{"Prefabs/Bonuses/Money", false, 1},
                            {"Prefabs/Bonuses/Money", true, 0},
                            {"Prefabs/Bonuses/Shawarma", false, 0},
                            {"Prefabs/Bonuses/Rage", false, 0}};
  for (const LossCase& c : cases) {
    Bonus& bonus = SpawnAway(c.path);
    bonus.harmless = c.harmless;
    run.RunFrame();
    const int before = hero.LostMoney.State();
    engine::Destroy(bonus.transform().parent()->gameObject());
    run.RunFrame();
    EXPECT_EQ(hero.LostMoney.State() - before, c.lost) << c.path << " harmless " << c.harmless;
  }
}

// Money that passes behind the menu, under a cutscene or a dialog, or after the run's end was
// never the player's to take.
TEST_F(BonusRun, MoneyPassedWhileTheRunIsNotInPlayIsNotLost) {
  for (const auto phase : {VornController::RunPhase::BeforeStart, VornController::RunPhase::Held,
                           VornController::RunPhase::Over}) {
    // Puts the run back in play, so that each phase is entered from the same state and not from
    // the one the last case left.
    hero.StartRun();
    if (phase == VornController::RunPhase::BeforeStart) hero.WaitForStart();
    if (phase == VornController::RunPhase::Held) hero.HoldRun();
    if (phase == VornController::RunPhase::Over) hero.StopRun();
    Bonus& money = SpawnAway("Prefabs/Bonuses/Money");
    run.RunFrame();
    engine::Destroy(money.transform().parent()->gameObject());
    run.RunFrame();
    EXPECT_EQ(hero.LostMoney.State(), 0) << static_cast<int>(phase);
  }
}

TEST_F(BonusRun, ACollectedMoneyIsNotLost) {
  SpawnBonus("Prefabs/Bonuses/Money", HeroPosition());
  run.RunFrames(2);
  EXPECT_EQ(hero.LostMoney.State(), 0);
}

TEST_F(BonusRun, MoneyAppearingDuringAShawarmaRunIsRemovedAtOnceAndNotCountedAsLost) {
  hero.isFlashing = true;
  Bonus& money = SpawnAway("Prefabs/Bonuses/Money");
  const engine::Ref<Bonus> moneyRef = &money;
  run.RunFrame();
  EXPECT_EQ(moneyRef.Get(), nullptr);
  EXPECT_EQ(hero.LostMoney.State(), 0);
}

TEST_F(BonusRun, ReloadingTheSceneCountsNoLostMoney) {
  SpawnAway("Prefabs/Bonuses/Money");
  run.RunFrame();
  int lostOnTheOldHero = 0;
  // The listener copies the count into a local, because the hero belongs to the scene being
  // reloaded and must not be read after it. The final false means that the current value is not
  // reported on subscribing.
  hero.LostMoney.AddListener([&lostOnTheOldHero](int v) { lostOnTheOldHero = v; }, false);
  engine::LoadScene(testing_support::RunFixture::kGameScene);
  run.RunFrames(2);
  EXPECT_EQ(lostOnTheOldHero, 0);
}

class BonusTemplate : public testing::TestWithParam<const char*> {};

// The log is captured after the run fixture is built, so messages from loading the scene do not
// count. From then on a single line above Info level fails the test.
TEST_P(BonusTemplate, LoadsAndRestsOnTheRoadQuietly) {
  testing_support::RunFixture run;
  engine::LogCapture log;
  Bonus& bonus = SpawnBonus(GetParam(), HeroPosition() + engine::Vec2{8, 0});
  run.RunFrames(10);
  for (const engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  EXPECT_NE(bonus.transform().parent(), nullptr);
  EXPECT_NE(bonus.Sprite(), nullptr);
  EXPECT_NE(bonus._popup, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Content, BonusTemplate,
                         testing::Values("Prefabs/Bonuses/Money", "Prefabs/Bonuses/Shawarma",
                                         "Prefabs/Bonuses/Rage"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           // Test names may not contain slashes, so just the last part of the path
                           // is used: "Prefabs/Bonuses/Money" becomes "Money".
                           const std::string path = param.param;
                           return path.substr(path.rfind('/') + 1);
                         });

struct ShawarmaUpgradeCase {
  int lvl;
  float extraSeconds;
  int coinPaid;
};

// The content's shawarma upgrade: 2 and then 3 more seconds, then coins paid double.
TEST_F(BonusRun, TheShawarmaUpgradeLengthensPowerUpsAndLiftsMoneyUnderThem) {
  const ShawarmaUpgradeCase cases[] = {{0, 0, 25}, {1, 2, 25}, {2, 5, 25}, {3, 5, 50}};
  for (const ShawarmaUpgradeCase& c : cases) {
    // The level has to be set before the pickup, as the command's Duration is checked straight
    // after it starts.
    run.stats().Upgrades.at(2).SetLvl(c.lvl);
    SpawnBonus("Prefabs/Bonuses/Rage", HeroPosition());
    run.RunFrames(2);
    const auto found = std::find_if(
        hero.currentCombos.begin(), hero.currentCombos.end(),
        [](const auto& command) { return command->asset->Command == BonusCommand::Rage; });
    ASSERT_NE(found, hero.currentCombos.end()) << c.lvl;
    Command& rage = **found;
    EXPECT_FLOAT_EQ(rage.Duration, rage.asset->Duration + c.extraSeconds) << c.lvl;

    Bonus& coin = SpawnBonus("Prefabs/Bonuses/Money", HeroPosition());
    // A fixed score keeps the expected pay independent of the template's own value.
    coin.Score = 25;
    const int before = run.stats().CurrentScore();
    run.RunFrame();
    EXPECT_EQ(run.stats().CurrentScore() - before, c.coinPaid) << c.lvl;
    // Ends the rage by hand so that the next level starts a new command instead of finding this
    // one still running.
    rage.Undo();
    run.RunFrame();
  }
}

}  // namespace
