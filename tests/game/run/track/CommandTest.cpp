/*
 * Checks the life of a bonus command: it copies its rules from an asset, counts down with each
 * Tick and raises OnUndo when it ends. The hero listens to that to let go of the command, so an
 * effect that did not raise it would stay in currentCombos and block a new start.
 */
#include "game/run/track/BonusEffects.h"
#include "game/run/track/Command.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/CommandChangeScore.h"
#include "game/run/track/CommandFlash.h"
#include "game/run/track/CommandStrongman.h"

namespace {

// Builds an asset in memory, so these tests do not depend on content files. Var is the number the
// strongman effect takes as its multiplyer.
std::shared_ptr<BonusCombination> Combo(BonusCommand type, float duration) {
  auto combo = std::make_shared<BonusCombination>();
  combo->Command = type;
  combo->Duration = duration;
  combo->Var = 1.5f;
  combo->undoOnCrash = true;
  return combo;
}

TEST(Command, TakesItsTimeAndCrashRuleFromTheAsset) {
  const auto combo = Combo(BonusCommand::Rage, 6);
  CommandStrongman cmd(combo);
  EXPECT_EQ(cmd.Duration, 6);
  EXPECT_EQ(cmd.TimeStay.State(), 6);
  EXPECT_TRUE(cmd.UndoOnCrash);
  EXPECT_EQ(cmd.multiplyer, 1.5f);
  EXPECT_EQ(cmd.asset, combo);
}

TEST(Command, WithoutAnAssetItCannotBeBuilt) {
  EXPECT_THROW(Command{nullptr}, std::invalid_argument);
}

TEST(Command, TicksDownAndUndoesOnceTheTimeIsUp) {
  engine::Application app;
  // Two and a half frames long, so the countdown goes 1.5, 0.5 and -0.5 frames and ends clearly on
  // the third tick. A whole number of frames could end on either side of zero through rounding.
  Command cmd(Combo(BonusCommand::Money, 2.5f / 60));
  std::vector<float> heard;
  int undone = 0;
  cmd.TimeStay.AddListener([&](float v) { heard.push_back(v); }, false);
  cmd.OnUndo.Add([&] {
    ++undone;
    EXPECT_EQ(heard.size(), 3u) << "the last value is heard before the undo";
  });
  for (int frame = 0; frame < 3; ++frame) {
    // The frame comes before the tick, so that Tick has that frame's time to subtract.
    app.RunFrame();
    cmd.Tick();
  }
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NEAR(heard[0], 1.5f / 60, 1e-6);
  EXPECT_LE(heard[2], 0);
  EXPECT_EQ(undone, 1);
}

// Every effect ends by raising OnUndo, the money effect too, so the hero can let go of it.
TEST(Command, EveryEffectRaisesOnUndo) {
  testing_support::RunFixture run;
  // Process and Undo are called with no frames between them, so OnUndo comes from Undo itself and
  // not from the countdown.
  for (BonusCommand type : {BonusCommand::Money, BonusCommand::Rage, BonusCommand::Speed}) {
    const std::shared_ptr<Command> cmd = BonusEffects::GetCommand(type);
    ASSERT_NE(cmd, nullptr);
    int undone = 0;
    cmd->OnUndo.Add([&undone] { ++undone; });
    cmd->Process();
    cmd->Undo();
    EXPECT_EQ(undone, 1) << ToString(type);
  }
}

TEST(Command, AnExpiredMoneyEffectLeavesTheHeroAndAPickupStartsItAgain) {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  int activated = 0, deactivated = 0;
  hero.OnActivate.Add([&activated](Command&) { ++activated; });
  hero.OnDeactivate.Add([&deactivated](Command&) { ++deactivated; });

  hero.CollectBonus(BonusCommand::Money, nullptr);
  ASSERT_EQ(hero.currentCombos.size(), 1u);
  run.RunSeconds(hero.currentCombos[0]->Duration + 0.1f);
  EXPECT_TRUE(hero.currentCombos.empty());
  // More frames after the end would reveal a command that stays on the hero and is undone again
  // and again.
  run.RunFrames(5);
  EXPECT_EQ(deactivated, 1) << "undone once, not again every frame";

  hero.CollectBonus(BonusCommand::Money, nullptr);
  EXPECT_EQ(activated, 2);
  EXPECT_EQ(hero.currentCombos.size(), 1u);
}

}  // namespace
