#include <gtest/gtest.h>

#include "game/base/Settings.h"

namespace {

TEST(Settings, StarsCountTheMilestonesReached) {
  Settings settings;
  settings.OverallScoreMilestones = {100, 500, 1000, 5000};
  settings.BestScoreMilestones = {100, 500, 1000, 5000};
  const std::pair<int, int> cases[] = {{99, 0}, {100, 1}, {700, 2}, {5000, 4}, {99999, 4}};
  for (auto [score, stars] : cases) {
    EXPECT_EQ(settings.GetOverallScoreStars(score), stars) << score;
    EXPECT_EQ(settings.GetBestScoreStars(score), stars) << score;
  }
  EXPECT_EQ(Settings{}.GetBestScoreStars(1000), 0) << "no milestones, no stars";
}

TEST(Settings, GameSpeedGrowsWithTheLoop) {
  Settings settings;
  EXPECT_FLOAT_EQ(settings.GameSpeedAtLoop(3), 9.1f);
  EXPECT_FLOAT_EQ(settings.GameSpeedAtLoop(0), 7.0f);
}

}  // namespace
