/*
 * Checks that a score zone pays the hero when his score collider passes through it, and that a
 * popup shows the amount paid. Jump builds the zone, the hero and the popup template, then runs
 * one frame with the hero still outside. PassThrough moves him into the zone and out again with a
 * frame at each stop, so that physics sees both the entry and the exit. The tests compare the
 * score before and after a pass.
 */
#include "game/progression/UpgradeAssets.h"
#include "game/run/track/ScoreTrigger.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "engine/resources/Resources.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/TrackFixture.h"
#include "tests/support/VanFixture.h"
#include "game/base/PopupManager.h"

namespace {

constexpr float kLine = -2.2f;
constexpr float kZoneHeight = 1.5f;  // above the obstacle's ground point

// A score zone over an obstacle, the hero on its line with his score collider at the zone's
// height, and a popup manager whose popups are plain texts.
struct Jump {
  // Members are built in this order, and the later ones rely on the earlier: the trigger is added
  // to the zone, and the constructor body uses the content, the hero and the zone.
  testing_support::TrackContent content;
  testing_support::RecordFixture game;
  VornController& hero = testing_support::AddHeroWithBody({-4, kLine});
  engine::GameObject& zone = engine::CreateObject("ScoreZone");
  ScoreTrigger& trigger = zone.AddComponent<ScoreTrigger>();

  Jump() {
    // The template has to be written before the Load below asks for it.
    content.Write("Prefabs/TextPopup.json",
                  R"({"type": "ObjectTemplate", "root": {"name": "Popup", "children": [
                       {"name": "Label", "components": [{"type": "WorldText"}]}]}})");
    PopupManager::Instance()->PopupTemplate =
        engine::resources::Load<engine::ObjectTemplate>("Prefabs/TextPopup");
    testing_support::AddScoreCollider(hero, kZoneHeight);
    testing_support::MoveTo(zone, {0, kLine});
    auto& collider = zone.AddComponent<engine::BoxCollider2D>();
    collider.isTrigger = true;
    collider.size = {1, 1};
    // The box is centred at -2.2 + 1.5 = -0.7 and reaches from -1.2 to -0.2, the height of the
    // score collider.
    collider.offset = {0, kZoneHeight};
    trigger._score = 5;
    game.app().RunFrame();
  }
  // Leaves the hero at x 4, beyond the zone. Move him back and run a frame before another pass, as
  // the first test does.
  void PassThrough() {
    testing_support::MoveTo(hero.gameObject(), {0, kLine});
    game.app().RunFrame();
    testing_support::MoveTo(hero.gameObject(), {4, kLine});
    game.app().RunFrame();
  }
};

TEST(ScoreTrigger, TheScoreColliderPassingThroughPaysEachTime) {
  Jump jump;
  // Capturing starts after the setup, so the count covers just the pass itself.
  engine::LogCapture log;
  const int before = jump.game.stats().CurrentScore();
  jump.PassThrough();
  EXPECT_EQ(jump.game.stats().CurrentScore(), before + 5);
  EXPECT_EQ(log.Count("ScoreTrigger"), 1);
  const std::vector<engine::WorldText*> popups =
      PopupManager::Instance()->gameObject().GetComponentsInChildren<engine::WorldText>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->text, "+5");
  // The hero is already at x 4 here, so x 0 shows that the popup stays at the place of the
  // payment.
  EXPECT_NEAR(popups[0]->transform().position().x, 0, 1e-4);

  testing_support::MoveTo(jump.hero.gameObject(), {-4, kLine});
  jump.game.app().RunFrame();
  jump.PassThrough();
  EXPECT_EQ(jump.game.stats().CurrentScore(), before + 10);
}

TEST(ScoreTrigger, TheHerosBodyDoesNotPay) {
  Jump jump;
  // With the score collider off and the zone lowered to span -2.3 to -1.3, the hero's body is what
  // meets it.
  jump.hero.ScoreCollider()->SetEnabled(false);
  jump.zone.GetComponent<engine::BoxCollider2D>()->offset = {0, 0.4f};  // at the body's height
  const int before = jump.game.stats().CurrentScore();
  jump.PassThrough();
  EXPECT_EQ(jump.game.stats().CurrentScore(), before);
}

TEST(ScoreTrigger, TheSomersaultUpgradeDoublesThePay) {
  Jump jump;
  // The upgrade file must exist before GetById(0) looks it up, because the result is dereferenced
  // at once.
  jump.content.Write("New/Upgrades/0_Flip.json",
                     R"({"type": "UpgradeAsset", "fields": {"UpgradeName": "Flip", "Levels": [
           {"Stars": 2, "Description": "", "Effect": "Trick", "Val": 4}]}})");
  PlayerStats& stats = jump.game.stats();
  stats.Upgrades.emplace_back(*UpgradeAssets::GetById(0), stats);
  stats.Upgrades.back().SetLvl(1);
  const int before = stats.CurrentScore();
  jump.PassThrough();
  // The pay is 5 * 2 = 10 although the level's Val is 4, so the factor is not taken from Val.
  EXPECT_EQ(stats.CurrentScore(), before + 10);
  const std::vector<engine::WorldText*> popups =
      PopupManager::Instance()->gameObject().GetComponentsInChildren<engine::WorldText>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->text, "+10");
}

}  // namespace
