/*
 * Checks that a level beyond the end of a robber's health or time list gets that list's last
 * entry.
 */
#include "minigames/fight/RobberController.h"

#include <gtest/gtest.h>

namespace {

TEST(RobberControllerTest, ALevelPastTheListsEndUsesTheLastEntry) {
  RobberController robber;
  // The lists differ in length, so each is clamped separately: level 2 has its own health, 90, but
  // reuses the time 10.
  robber.healthInLevels = {40, 60, 90};
  robber.timeInLevels = {12, 10};
  const struct {
    int level, health, seconds;
  } cases[] = {{0, 40, 12}, {1, 60, 10}, {2, 90, 10}, {7, 90, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(robber.GetHealthOnLevel(c.level), c.health) << c.level;
    EXPECT_EQ(robber.GetTimeOnLevel(c.level), c.seconds) << c.level;
  }
}

}  // namespace
