// The hero template as the game scene copies it: its references, colliders and the animations
// that call the trick controller and the hero's view.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/run/hero/TrickController.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/BonusCollector.h"

using testing_support::RunFixture;

namespace {

struct HeroContentTest : testing::Test {
  // Declared before hero, because members are initialised in this order and the reference is taken
  // from run.
  RunFixture run{RunFixture::Options{.heroFromTemplate = true, .addToScene = {}}};
  VornController& hero = run.hero();

  // While he runs normally the body collider is on and the score collider off; during a trick or a
  // fake jump it is the other way round.
  void ExpectColliders(bool body, bool score) {
    EXPECT_EQ(hero.Collider()->enabled(), body);
    EXPECT_EQ(hero.ScoreCollider()->enabled(), score);
  }
};

TEST_F(HeroContentTest, TheTemplateWiresTheHerosParts) {
  // The pointers are asserted first, since the later checks go through both colliders and would
  // dereference null.
  ASSERT_NE(hero.Collider(), nullptr);
  ASSERT_NE(hero.ScoreCollider(), nullptr);
  ASSERT_NE(hero.SubAnimator(), nullptr);
  ASSERT_NE(hero.VornSprite(), nullptr);
  EXPECT_EQ(hero.VerticalPivot.Get(), &hero.gameObject());
  EXPECT_NE(hero.gameObject().GetComponent<BonusCollector>(), nullptr);
  EXPECT_EQ(TrickController::Instance()->Collider.Get(), hero.Collider());
  ExpectColliders(true, false);
  // Vertical 1 is the upper end of the hero's range, and P3 marks its height. No frame is run, so
  // the change of state has to place him by itself.
  hero.Vertical.SetState(1);
  EXPECT_FLOAT_EQ(hero.transform().localPosition().y, hero.P3->transform().localPosition().y);
}

TEST_F(HeroContentTest, AFakeJumpSwapsTheCollidersUntilItLands) {
  run.RunSeconds(0.5f);
  hero.Jump();
  // The animation calls the trick controller, so the swap is looked for a few frames after the
  // jump and not directly after the call.
  run.RunFrames(3);
  EXPECT_TRUE(hero.isTrick);
  ExpectColliders(false, true);
  run.RunSeconds(1);
  EXPECT_FALSE(hero.isTrick);
  ExpectColliders(true, false);
}

TEST_F(HeroContentTest, ATrickSpeedsTheHeroUpAndEndsByItself) {
  // The four tricks run one after another on the same hero, so each has to put back the colliders
  // and the speed state before the next begins. Nothing here stops a trick: its own animation has
  // to do so within the second.
  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE(id);
    hero.DoTrick(id);
    run.RunFrames(3);
    EXPECT_TRUE(hero.isTrick);
    EXPECT_TRUE(hero.SpeedUp.State());
    run.RunSeconds(1);
    EXPECT_FALSE(hero.isTrick);
    EXPECT_FALSE(hero.SpeedUp.State());
    ExpectColliders(true, false);
  }
}

TEST_F(HeroContentTest, TheShawarmaRunStartsWithAStopAndThenRunsAtItsSpeed) {
  hero.CollectBonus(BonusCommand::Speed, nullptr);
  // Early in the start animation he stands still and ignores input. A second later input is back
  // and the multiplier is the one from the settings.
  run.RunFrames(3);
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, 0);
  EXPECT_FALSE(hero.IsInputWorking);
  run.RunSeconds(1);
  EXPECT_TRUE(hero.IsInputWorking);
  EXPECT_FLOAT_EQ(hero.SpeedMultiplyer, run.settings().ShawarmaSpeedMultipier);
  EXPECT_TRUE(hero.gameObject().GetComponent<BonusCollector>()->enabled());
}

TEST_F(HeroContentTest, ACrashShowsAPopupThatRemovesItself) {
  // The popup is looked up by object name, so the name in its template matters here. A second must
  // be enough for it to remove itself.
  hero.Crash(1.5f);
  run.RunFrame();
  EXPECT_NE(engine::FindObject("CrashPopup"), nullptr);
  run.RunSeconds(1);
  EXPECT_EQ(engine::FindObject("CrashPopup"), nullptr);
}

}  // namespace
