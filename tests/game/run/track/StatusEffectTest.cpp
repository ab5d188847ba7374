#include "game/run/track/StatusEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/base/GameResources.h"
#include "tests/support/BonusFixture.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/Command.h"
#include "game/screens/hud/StatusEffectsPanel.h"

namespace {

std::shared_ptr<const engine::Sprite> Picture() {
  return std::make_shared<engine::Sprite>();
}

std::shared_ptr<Command> Effect(float duration) {
  auto combo = std::make_shared<BonusCombination>();
  combo->Command = BonusCommand::Speed;
  combo->Duration = duration;
  auto cmd = std::make_shared<Command>(combo);
  cmd->Img = Picture();
  return cmd;
}

// A view with five countdown pictures, blinking below 30 % and the end sound below 20 %.
struct Countdown : testing::Test {
  testing_support::RunFixture run;
  VornController& hero = run.hero();
  engine::Animator& animator = testing_support::AddShawarmaAnimator(hero);
  engine::GameObject& view = engine::CreateObject("StatusEffect");
  StatusEffect& effect = view.AddComponent<StatusEffect>();
  engine::Image& back =
      engine::CreateObject("Back", &view.transform()).AddComponent<engine::Image>();
  engine::Image& fill =
      engine::CreateObject("Fill", &view.transform()).AddComponent<engine::Image>();

  Countdown() {
    effect.Back = &back;
    effect.Fill = &fill;
    effect._timeLastsForVornBlinking = 0.3f;
    for (int i = 0; i < 5; ++i) effect._countdownSprites.push_back(Picture());
    view.SetActive(false);
  }
  size_t FillIndex() const {
    for (size_t i = 0; i < effect._countdownSprites.size(); ++i)
      if (fill.sprite == effect._countdownSprites[i]) return i;
    return 99;
  }
};

TEST_F(Countdown, ShowsTheEffectsPictureUntilTheCountdownSteps) {
  const auto cmd = Effect(5);
  effect.Activate(*cmd);
  EXPECT_TRUE(view.activeSelf());
  EXPECT_EQ(back.sprite, cmd->Img);
  EXPECT_EQ(fill.sprite, cmd->Img);
}

struct StepCase {
  float fraction;
  size_t index;
};

TEST_F(Countdown, PicksTheCountdownPictureByTheRemainingFraction) {
  const auto cmd = Effect(5);
  effect.Activate(*cmd);
  const StepCase cases[] = {{0.99f, 4}, {1, 4}, {0.79f, 3}, {0.39f, 1}, {0.1f, 0}, {0, 0}};
  for (const StepCase& c : cases) {
    cmd->TimeStay.SetState(5 * c.fraction);
    EXPECT_EQ(FillIndex(), c.index) << c.fraction;
  }
}

TEST_F(Countdown, ARefreshedEffectJumpsBackToTheFullPicture) {
  const auto cmd = Effect(5);
  effect.Activate(*cmd);
  cmd->TimeStay.SetState(0.5f);
  cmd->TimeStay.SetState(cmd->Duration);
  EXPECT_EQ(FillIndex(), 4u);
}

TEST_F(Countdown, TheHerosRunBlinksBelowItsFractionUntilTheEnd) {
  const auto cmd = Effect(10);
  effect.Activate(*cmd);
  EXPECT_FALSE(animator.GetBool("IsBlinkingShawarmaRun"));
  cmd->TimeStay.SetState(3);
  EXPECT_TRUE(animator.GetBool("IsBlinkingShawarmaRun"));
  cmd->TimeStay.SetState(0);
  EXPECT_FALSE(animator.GetBool("IsBlinkingShawarmaRun"));
  EXPECT_FALSE(view.activeSelf());
}

TEST_F(Countdown, TheEndSoundPlaysOncePerCountdown) {
  engine::LogCapture log;
  const auto first = Effect(8);
  effect.Activate(*first);
  first->TimeStay.SetState(1.7f);
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 0);
  first->TimeStay.SetState(1.6f);
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 1);
  first->TimeStay.SetState(1);
  first->TimeStay.SetState(8);  // refreshed by a second pickup
  first->TimeStay.SetState(1);
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 1);
  first->TimeStay.SetState(0);

  const auto second = Effect(8);
  effect.Activate(*second);
  second->TimeStay.SetState(1);
  EXPECT_EQ(log.Count("Sound: ShawarmaEnd not found!"), 2);
}

TEST_F(Countdown, TheHeroEndingTheShownEffectHidesTheViewAndOthersDoNot) {
  const auto shown = Effect(5);
  effect.Activate(*shown);
  const auto other = Effect(5);
  hero.OnDeactivate.Invoke(*other);
  EXPECT_TRUE(view.activeSelf());
  hero.OnDeactivate.Invoke(*shown);
  EXPECT_FALSE(view.activeSelf());
}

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
  hero.CollectBonus(BonusCommand::Money, Picture());
  run.RunSeconds(0.5f);
  EXPECT_TRUE(view.activeSelf());
  EXPECT_EQ(back.sprite, shawarmaImg);
}

TEST(StatusEffectsContent, ThePanelShowsARunningEffect) {
  testing_support::RunFixture run;
  engine::LogCapture log;
  const auto view = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/StatusEffects");
  engine::GameObject& panelObject = engine::Instantiate(view->root());
  run.RunFrame();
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
