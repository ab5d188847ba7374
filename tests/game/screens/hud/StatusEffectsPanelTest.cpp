/*
 * Checks how the status panel passes a collected bonus's picture and countdown to its single
 * effect view. The first two tests use the view from the countdown fixture, the last one the panel
 * from the content files. In each, a frame runs before the first bonus is collected, and the
 * result is read from the view's active flag and its back picture.
 */
#include "game/screens/hud/StatusEffectsPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/run/track/Command.h"
#include "tests/support/CountdownFixture.h"

namespace {

using Countdown = testing_support::CountdownFixture;
using testing_support::Picture;

// The first effect's countdown still reaches the view after a second one is shown, and its end
// hides the view although the second effect goes on.
TEST_F(Countdown, TheFirstOfTwoEffectsEndingHidesTheViewOfTheSecond) {
  auto& panel = engine::CreateObject("Panel").AddComponent<StatusEffectsPanel>();
  panel._effect = &effect;
  run.RunFrame();
  hero.CollectBonus(BonusCommand::Speed, Picture());
  const auto rageImg = Picture();
  hero.CollectBonus(BonusCommand::Rage, rageImg);
  EXPECT_EQ(back.sprite, rageImg);

  // Index 0 is Speed, collected first; the extra 0.1 s steps over its end. Rage was collected in
  // the same frame but lasts longer, so it is the one left and moves to index 0.
  run.RunSeconds(hero.currentCombos.at(0)->Duration + 0.1f);
  ASSERT_EQ(hero.currentCombos.size(), 1u);
  EXPECT_EQ(hero.currentCombos[0]->asset->Command, BonusCommand::Rage);
  EXPECT_FALSE(view.activeSelf());
}

TEST_F(Countdown, ThePanelLeavesTheViewToLastingEffectsNotToCoins) {
  auto& panel = engine::CreateObject("Panel").AddComponent<StatusEffectsPanel>();
  panel._effect = &effect;
  run.RunFrame();
  const auto shawarmaImg = Picture();
  hero.CollectBonus(BonusCommand::Speed, shawarmaImg);
  // The money bonus brings a picture of its own, so a panel that reacted to it would no longer
  // show shawarmaImg.
  hero.CollectBonus(BonusCommand::Money, Picture());
  run.RunSeconds(0.5f);
  EXPECT_TRUE(view.activeSelf());
  EXPECT_EQ(back.sprite, shawarmaImg);
}

TEST(StatusEffectsContent, ThePanelShowsARunningEffect) {
  testing_support::RunFixture run;
  // Capturing starts before the template is loaded, so that messages from loading and
  // instantiating are checked at the end too.
  engine::LogCapture log;
  const auto view = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/StatusEffects");
  engine::GameObject& panelObject = engine::Instantiate(view->root());
  run.RunFrame();
  // The argument true includes inactive objects in the search; the effect view starts inactive and
  // would be missed without it.
  auto* effect = panelObject.GetComponentInChildren<StatusEffect>(true);
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->gameObject().activeSelf());

  const auto img = Picture();
  run.hero().CollectBonus(BonusCommand::Speed, img);
  run.RunFrames(2);
  EXPECT_TRUE(effect->gameObject().activeInHierarchy());
  EXPECT_EQ(effect->Back->sprite, img);
  EXPECT_GE(effect->_countdownSprites.size(), 1u);
  for (const engine::LogLine& line : log.Lines()) {
    if (line.text.starts_with("Sound: ")) continue;  // no clips in this test
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  }
}

}  // namespace
