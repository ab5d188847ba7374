// The chest screen of the real screens: the chest shakes and opens on the stopped result screen,
// counts as opened as its lid goes up, and tells the player where the prize goes.
#include "game/screens/rewards/ChestAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderboardApi.h"
#include "game/flow/EndGameScreen.h"
#include "game/screens/rewards/RewardScreen.h"
#include "tests/support/RunFixture.h"
#include "game/base/ScreenSwitcher.h"

namespace {

constexpr int kFirstChestScore = 420;  // past the content's first chest

engine::Transform& Screens() {
  return engine::FindObject("Screens")->transform();
}

TEST(ChestAnimation, TheChestOpensOnTheStoppedResultScreenAndSaysWhereThePrizeGoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"runner@example.org", "Твоя награда в течение суток будет на почте: runner@example.org"},
      {"", "Оставь e-mail в таблице лидеров, и награда придёт на почту"},
  };
  for (auto [email, told] : cases) {
    testing_support::RunFixture run{{.addToScene = [](engine::Scene&) {
      engine::Instantiate(
          engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Screens")->root());
    }}};
    engine::Prefs::SetString(LeaderboardApi::savedEmailKey, email);
    ScreenSwitcher::Instance()->ShowGameplay();
    run.stats().SetCurrentScore(kFirstChestScore);
    EndGameScreen::Instance()->GameOver(false);
    run.RunFrame();
    Screens()
        .Find("Result/RewardPanel/GetRewardButton")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->Press();
    run.RunFrame();
    engine::Transform& chest = *Screens().Find("RewardChest/Chest");
    EXPECT_EQ(engine::Prefs::GetInt("ChestsOpened"), 0) << "not before the lid goes up";
    EXPECT_TRUE(chest.Find("Lock")->gameObject().activeSelf());

    run.RunSeconds(1.2f);  // the game is stopped; the chest plays on real time
    EXPECT_EQ(engine::Prefs::GetInt("ChestsOpened"), 1) << email;
    EXPECT_FALSE(chest.Find("Lock")->gameObject().activeSelf());
    EXPECT_GT(chest.Find("Lid")->localPosition().y, 100) << "the lid is lifted";
    EXPECT_EQ(
        Screens().Find("RewardChest/Description")->gameObject().GetComponent<engine::Text>()->text,
        told);
    engine::Prefs::Reset();
  }
}

}  // namespace
