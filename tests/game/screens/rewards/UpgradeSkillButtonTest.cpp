/*
 * Buys upgrade levels through the shop button and checks its texts, the stars and the level. Make
 * builds the button with all its parts, gives it an upgrade by id and runs the frame that fills it
 * in, so the stars must be set before. The fixture's pointers to the parts are null until then.
 * After a press the texts are right at once, without a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/progression/UpgradeAssets.h"
#include "game/screens/rewards/UpgradeSkillButton.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/UpgradeContent.h"

namespace {

struct UpgradeSkillButtonTest : testing::Test {
  // Declared before the game fixture, so it is built first and torn down last.
  testing_support::UpgradeContent content;
  testing_support::RecordFixture game;
  engine::Text* name = nullptr;
  engine::Text* description = nullptr;
  engine::Text* cost = nullptr;
  engine::Text* bought = nullptr;
  engine::GameObject* studied = nullptr;
  engine::Button* buy = nullptr;

  UpgradeSkillButton& Make(int upgradeId) {
    engine::GameObject& root = engine::CreateObject("Upgrade");
    root.AddComponent<engine::Canvas>();
    auto label = [&](const char* n) {
      return &engine::CreateObject(n, &root.transform()).AddComponent<engine::Text>();
    };
    name = label("Name");
    description = label("Description");
    cost = label("Cost");
    bought = label("Bought");
    studied = &engine::CreateObject("Studied", &root.transform());
    buy = &engine::CreateObject("Buy", &root.transform()).AddComponent<engine::Button>();
    auto& button = root.AddComponent<UpgradeSkillButton>();
    button._name = name;
    button._description = description;
    button._cost = cost;
    button._boughtLevels = bought;
    button.studied = studied;
    button.Btn = buy;
    // Upgrade 0 has three levels, the first two costing 3 and 5 stars; upgrade 1 has a single
    // level.
    button.Asset = UpgradeAssets::GetById(upgradeId);
    game.app().RunFrame();
    return button;
  }
};

TEST_F(UpgradeSkillButtonTest, BuysTheNextLevelWhenAffordable) {
  // Exactly the first level's price: an equal amount is enough.
  game.stats().SetStars(3);
  UpgradeSkillButton& button = Make(0);
  EXPECT_EQ(name->text, "Шаверма 1 ур.");
  EXPECT_EQ(description->text, "first");
  EXPECT_EQ(cost->text, "3");
  EXPECT_EQ(bought->text, "0/3");
  EXPECT_TRUE(buy->interactable);
  buy->Press();
  EXPECT_EQ(game.stats().stars, 0);
  EXPECT_EQ(button.upgrade->lvl, 1);
  // The name and price describe the level on sale, one above the level owned, while the counter
  // shows those bought.
  EXPECT_EQ(name->text, "Шаверма 2 ур.");
  EXPECT_EQ(description->text, "second");
  EXPECT_EQ(cost->text, "5");
  EXPECT_EQ(bought->text, "1/3");
  EXPECT_FALSE(buy->interactable) << "5 stars needed, none left";
}

TEST_F(UpgradeSkillButtonTest, AFullyBoughtUpgradeShowsItsLastLevelAsStudied) {
  game.stats().SetStars(100);
  UpgradeSkillButton& button = Make(0);
  // 100 stars pay for all three levels, so the button ends disabled for want of levels, not of
  // stars.
  for (int i = 0; i < 3; ++i) buy->Press();
  EXPECT_EQ(button.upgrade->lvl, 3);
  EXPECT_TRUE(studied->activeSelf());
  EXPECT_FALSE(cost->gameObject().activeSelf());
  EXPECT_EQ(name->text, "Шаверма 3 ур.");
  EXPECT_EQ(description->text, "third");
  EXPECT_FALSE(buy->interactable);
  buy->Press();
  EXPECT_EQ(button.upgrade->lvl, 3) << "a non-interactable button buys nothing";
}

TEST_F(UpgradeSkillButtonTest, ASingleLevelUpgradeHasNoLevelSuffix) {
  Make(1);
  EXPECT_EQ(name->text, "Сальто");
}

}  // namespace
