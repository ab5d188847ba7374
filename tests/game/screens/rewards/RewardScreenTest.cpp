/*
 * Follows the reward panel from a stored best score to the last chest. Start writes the stored
 * progress and runs the frame in which the panel takes it up; EndRun then marks the run as over
 * and refreshes the panel, which may now offer the chest. Score changes reach the panel through
 * the record's event, without a frame. Progress lives in the preferences, which the fixture clears
 * before and after a test.
 */
#include "game/screens/rewards/RewardScreen.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RecordedRunEnd.h"
#include "tests/support/RewardPanel.h"

namespace {

// Chests of the fixture: 100, 300, 600.
struct RewardScreenTest : testing::Test {
  testing_support::RecordFixture record;
  testing_support::RecordedRunEnd end;
  // Members are built in this order: the record supplies the scene for the root, and the panel is
  // built on the root before its reward screen is taken.
  engine::GameObject& root = record.app().scenes().active().CreateDormant("Result");
  testing_support::RewardPanel panel{root, root};
  RewardScreen& rewards = panel.rewards();
  Settings& settings = GameResources::GetSettings();

  RewardScreenTest() {
    engine::Prefs::Reset();
    settings.IsBestScoreRemembered = true;
    // Wakes the panel after the preferences and the setting are ready.
    root.Wake();
  }
  ~RewardScreenTest() override { engine::Prefs::Reset(); }

  void Start(int bestScore, int chestsOpened = 0) {
    engine::Prefs::SetInt(RewardScreen::kBestScoreKey, bestScore);
    engine::Prefs::SetInt(RewardScreen::kChestsOpenedKey, chestsOpened);
    record.app().RunFrame();
  }
  // The result screen brings the panel up to date once the run is over.
  void EndRun() {
    end.ended = true;
    rewards.UpdateRewardScreen();
  }
};

TEST_F(RewardScreenTest, ThePanelMeasuresTheBestScoreAgainstTheNextChest) {
  Start(50);
  EndRun();
  // With no chest opened the bar runs from 0 to 100, so 50 fills half, and the counter names the
  // first of three chests.
  EXPECT_FLOAT_EQ(panel.slider().value, 0.5f);
  EXPECT_EQ(panel.counter().text, "1/3");
  EXPECT_EQ(rewards._sliderScoreText->text, "50 / 100");
  EXPECT_EQ(rewards._bestScoreText->text,
            "Твой лучший результат 50, улучши его,\nчтобы получить награду");
  EXPECT_EQ(rewards._nextRewardDescription->text, "Кепка");
  EXPECT_FALSE(panel.rewardButton().activeSelf());
}

TEST_F(RewardScreenTest, AReachedChestOpensAfterTheRunAndTheNextOneIsMeasuredFromIt) {
  Start(150);
  // A lower score leaves the best at 150 but makes the panel update its text.
  record.stats().SetCurrentScore(10);
  EXPECT_EQ(rewards._bestScoreText->text, "Твой лучший результат 150:\nнаграда ждёт конца забега")
      << "during the run the chest is earned but not yet to take";
  EndRun();
  EXPECT_TRUE(panel.rewardButton().activeSelf());
  EXPECT_EQ(rewards._bestScoreText->text, "Твой лучший результат 150:\nнаграда твоя, забирай!")
      << "beside the button that takes it";
  rewards.OpenNextChest();
  EXPECT_EQ(rewards._bestScoreText->text,
            "Твой лучший результат 150, улучши его,\nчтобы получить награду");
  // The bar now runs from the opened chest to the next: (150 - 100) / (300 - 100) = 0.25.
  EXPECT_FLOAT_EQ(panel.slider().value, 0.25f);
  EXPECT_EQ(panel.counter().text, "2/3");
  EXPECT_EQ(engine::Prefs::GetInt(RewardScreen::kChestsOpenedKey), 1);
  EXPECT_FALSE(panel.rewardButton().activeSelf());
}

TEST_F(RewardScreenTest, AfterTheLastChestTheCounterStaysFullAndNoButtonShows) {
  Start(900, 2);
  EndRun();
  // The first call opens the third chest; the second finds none left and the count stays at 3.
  rewards.OpenNextChest();
  rewards.OpenNextChest();
  EXPECT_EQ(panel.counter().text, "3/3");
  EXPECT_EQ(engine::Prefs::GetInt(RewardScreen::kChestsOpenedKey), 3);
  EXPECT_FALSE(panel.rewardButton().activeSelf());
  EXPECT_FLOAT_EQ(panel.slider().value, 1) << "previous and next chest are the same";
  EXPECT_EQ(rewards._bestScoreText->text, "Твой лучший результат 900.\nВсе награды получены!");
}

TEST_F(RewardScreenTest, StoredProgressBeyondTheChestsCountsAsAllOpened) {
  // A stored count of 7 is cut to the three chests there are.
  Start(0, 7);
  EXPECT_EQ(rewards.chestsOpened(), 3);
}

TEST_F(RewardScreenTest, TheBestScoreGrowsLiveWithTheRunAndNeverShrinks) {
  Start(100);
  record.stats().SetCurrentScore(120);
  EXPECT_EQ(engine::Prefs::GetInt(RewardScreen::kBestScoreKey), 120);
  // The score text is not capped at the chest's threshold.
  EXPECT_EQ(rewards._sliderScoreText->text, "120 / 100");
  record.stats().SetCurrentScore(0);
  EXPECT_EQ(rewards.bestScore(), 120);
}

TEST_F(RewardScreenTest, WithoutRememberingEachSceneStartsTheProgressAfresh) {
  settings.IsBestScoreRemembered = false;
  // The stored 400 and 2 are dropped on start, and the stored chest count is overwritten with 0.
  Start(400, 2);
  EXPECT_EQ(rewards.bestScore(), 0);
  EXPECT_EQ(rewards.chestsOpened(), 0);
  EXPECT_EQ(engine::Prefs::GetInt(RewardScreen::kChestsOpenedKey), 0);
}

TEST_F(RewardScreenTest, TheScoreListenerLeavesWithThePanel) {
  Start(0);
  const size_t listening = record.stats().OnCurrentScoreChanged().Count();
  // Destroys the component alone; its listener is gone after the next frame.
  engine::Destroy(rewards);
  record.app().RunFrame();
  EXPECT_EQ(record.stats().OnCurrentScoreChanged().Count(), listening - 1);
  record.stats().SetCurrentScore(5);  // reaches no destroyed panel
}

}  // namespace
