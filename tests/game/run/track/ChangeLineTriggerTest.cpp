/*
 * Checks how the van picks a line when an obstacle enters the zone ahead of it. Heights are turned
 * into line numbers, 0 at the top to 2 at the bottom, and the nearest obstacle ahead is found for
 * each line. The line with the most free road wins and is passed to the van as a stage.
 */
#include "game/run/track/ChangeLineTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/VanFixture.h"
#include "game/run/track/GameObstacle.h"

namespace {

// Lines lie 1.5 apart from -0.7 down. A height of -2.0 is 0.87 lines below the top and rounds to
// 1; 0.5 comes out as -1 and is held at 0; -10 comes out as 6 and is held at 2.
TEST(ChangeLineTrigger, LineOfAHeightRoundsAndClamps) {
  const struct {
    float y;
    int line;
  } cases[] = {{-0.7f, 0}, {-2.2f, 1}, {-3.7f, 2}, {-2.0f, 1}, {0.5f, 0}, {-10, 2}};
  for (const auto& c : cases) EXPECT_EQ(ChangeLineTrigger::Line(c.y), c.line) << "y " << c.y;
}

GameObstacle& AddObstacle(engine::Vec2 at) {
  engine::GameObject& object = engine::CreateObject("Obstacle");
  testing_support::MoveTo(object, at);
  return object.AddComponent<GameObstacle>();
}

struct BestLineCase {
  const char* name;
  std::vector<engine::Vec2> obstacles;  // relative to a trigger at (0, 0)
  // A stage, not a line number: 1 is the top line and 0 the middle one.
  int best;
};

class BestLine : public testing::TestWithParam<BestLineCase> {};

TEST_P(BestLine, PicksTheLineWithTheMostFreeRoadAhead) {
  engine::Application app;
  auto& trigger = engine::CreateObject("Zone").AddComponent<ChangeLineTrigger>();
  for (engine::Vec2 at : GetParam().obstacles) AddObstacle(at);
  app.RunFrame();
  EXPECT_EQ(trigger.BestLine(), GetParam().best);
}

constexpr float kLine0 = -0.7f, kLine1 = -2.2f, kLine2 = -3.7f;

// With nearest obstacles at 9, 3 and 6 the top line wins, although the middle one also has an
// obstacle at 12. An obstacle level with the trigger, at x 0, already counts as behind. The case
// names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestLine,
    testing::Values(
        BestLineCase{"NoObstaclesGoesUp", {}, 1},
        BestLineCase{"OnlyTheTopBlockedGoesToTheMiddle", {{5, kLine0}, {8, kLine0}}, 0},
        BestLineCase{"FarthestNearestObstacleWins", {{4, kLine0}, {9, kLine1}, {6, kLine2}}, 0},
        BestLineCase{
            "NearestPerLineCounts", {{9, kLine0}, {12, kLine1}, {3, kLine1}, {6, kLine2}}, 1},
        BestLineCase{"ObstaclesBehindDoNotCount", {{0, kLine0}, {-3, kLine1}, {5, kLine2}}, 1},
        BestLineCase{"TiesGoToTheUpperLine", {{3, kLine0}, {7, kLine1}, {7, kLine2}}, 0}),
    [](const testing::TestParamInfo<BestLineCase>& test) { return test.param.name; });

TEST(ChangeLineTrigger, AnObstacleEnteringMakesTheVanDodge) {
  engine::Application app;
  testing_support::VanFromCode van;
  van.root.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  engine::GameObject& zone = engine::CreateObject("ChangeLineZone", &van.body.transform());
  auto& trigger = zone.AddComponent<ChangeLineTrigger>();
  auto& collider = zone.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  // With the offset below, the zone reaches four units forward and 0.4 up and down. That is less
  // than the 1.5 between lines, so it notices obstacles on the van's own line.
  collider.size = {4, 0.8f};
  collider.offset = {2, 0};
  testing_support::MoveTo(van.root, {0, kLine1});
  engine::GameObject& plain = engine::CreateObject("NotAnObstacle");
  plain.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  testing_support::MoveTo(plain, {20, kLine1});
  GameObstacle& obstacle = AddObstacle({20, kLine1});
  obstacle.gameObject().AddComponent<engine::BoxCollider2D>().isTrigger = true;
  app.RunFrame();
  testing_support::MoveTo(plain, {3, kLine1});
  app.RunFrame();
  EXPECT_EQ(van.van.Stage.State(), 0) << "only obstacles make the van dodge";
  testing_support::MoveTo(obstacle.gameObject(), {3, kLine1});
  app.RunFrame();
  EXPECT_EQ(van.van.Stage.State(), 1) << "lines 0 and 2 are free; the upper one wins";
  EXPECT_EQ(trigger.LineDist.at(1), 3);
}

}  // namespace
