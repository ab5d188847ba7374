// Routes the autoplay bot's planner picks on small roads: the hero runs on the middle line, the
// lines lie 1.7 apart (Vertical 0, 0.5, 1) and everything comes at the road's speed.
#include "apps/vorn-chase/RoutePlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vorn_app::HeroView;
using vorn_app::RoadThing;
using vorn_app::Route;
using vorn_app::VerticalOnRoute;
using Kind = RoadThing::Kind;

// World units a second. Things get it as a negative x velocity, so one whose front starts at x is
// level with the hero's x of -4.8 after (x + 4.8) / 7 s: about 0.83 s for x = 1. The times in the
// checks below follow from this.
constexpr float kRoadSpeed = 7;
constexpr float kLineHeight = 1.7f;
constexpr float kBottom = -kLineHeight, kMiddle = 0, kTop = kLineHeight;

// Vertical runs from 0 to 1 over both line gaps, 3.4 world units, so 0.5 must go with a body on
// the middle line. Change one and the other has to follow.
HeroView MiddleHero() {
  HeroView hero;
  hero.body = {-4.8f, kMiddle, 0.6f, 0.5f};
  hero.vertical = 0.5f;
  hero.worldPerVertical = 2 * kLineHeight;
  hero.canJump = true;
  return hero;
}

// Things as the game's content shapes them, `x` being where their front is.
RoadThing Coin(float x, float line) {
  return {Kind::Money, {x, line + 0.2f, 0.7f, 0.7f}, {-kRoadSpeed, 0}};
}
RoadThing Box(Kind kind, float x, float line, float width = 2) {
  return {kind, {x, line, width, 0.8f}, {-kRoadSpeed, 0}};
}

// Nothing missed, nothing hit: what is left are the small preferences between equal routes.
bool Clean(const Route& route) {
  return route.cost < 1;
}
// Replays the route from vertical 0.5 at rate 1 and turns the result into a world offset from the
// middle line, positive upwards: 0.75 gives 0.25 * 3.4 = 0.85.
float HeightAt(const Route& route, float seconds) {
  return (VerticalOnRoute(route, 0.5f, 1, seconds) - 0.5f) * 2 * kLineHeight;
}

struct Case {
  std::string name;
  std::vector<RoadThing> road;
  std::function<void(const Route&)> check;
};

TEST(RoutePlannerTest, PicksTheRouteThatLosesLeast) {
  std::vector<RoadThing> coinsUpThere;
  for (float x = 2; x < 6; x += 1) coinsUpThere.push_back(Coin(x, kTop));
  std::vector<RoadThing> coinsThenBarrier;
  for (float x = -3.5f; x < -1; x += 1) coinsThenBarrier.push_back(Coin(x, kMiddle));
  coinsThenBarrier.push_back(Box(Kind::Obstacle, 3, kMiddle));
  std::vector<RoadThing> deadlyBeforeCoins{Box(Kind::Deadly, -1, kMiddle, 2.5f)};
  for (float x = 3; x < 6; x += 1) deadlyBeforeCoins.push_back(Coin(x, kMiddle));
  // The fronts start 1.3 from the hero's x, about 0.19 s away. At rate 1 that allows a shift of
  // some 0.63, less than a line, and the lines beside are blocked too.
  const std::vector<RoadThing> walledIn{Box(Kind::Obstacle, -3.5f, kBottom),
                                        Box(Kind::Obstacle, -3.5f, kMiddle),
                                        Box(Kind::Obstacle, -3.5f, kTop)};
  // A crossing pedestrian that will walk down into the hero's line while he gets there.
  RoadThing pedestrian = Box(Kind::Obstacle, 1, kMiddle + 0.9f, 0.6f);
  // From 0.9 above the middle line a fall of 1.5 ends at -0.6, so the hero's line is free now but
  // not later.
  pedestrian.fallReach = 1.5f;

  // Checks look at the outcome, not at the exact switch times. The deadly case asks only for
  // height, as a route that gives up coins need not cost less than 1.
  const Case cases[] = {
      {"goes up for coins on the top line", coinsUpThere,
       [](const Route& r) {
         EXPECT_TRUE(Clean(r));
         EXPECT_FALSE(r.jump);
       }},
      {"takes the coins and leaves the line before the barrier", coinsThenBarrier,
       [](const Route& r) {
         EXPECT_TRUE(Clean(r));
         EXPECT_FALSE(r.jump);
         // By 1.1 s the barrier's front has come from 3 to -4.7, level with the hero. An offset of
         // 0.9 is more than the height of either body, 0.8 and 0.5.
         EXPECT_GT(std::abs(HeightAt(r, 1.1f)), 0.9f);
       }},
      {"gives up coins behind a deadly obstacle rather than stay in line", deadlyBeforeCoins,
       [](const Route& r) { EXPECT_GT(std::abs(HeightAt(r, 0.5f)), 0.9f); }},
      {"jumps what all three lines block right in front", walledIn,
       [](const Route& r) {
         EXPECT_TRUE(r.jump);
         EXPECT_TRUE(Clean(r));
       }},
      {"goes up for a power-up on the top line",
       {{Kind::PowerUp, {1, kTop + 0.2f, 0.7f, 0.7f}, {-kRoadSpeed, 0}}},
       [](const Route& r) {
         EXPECT_TRUE(Clean(r));
         // At rate 1 the top line, 1.7 up, is reached in 0.5 s, so there is time before the
         // power-up arrives at about 0.8 s.
         EXPECT_GT(HeightAt(r, 0.8f), 1.2f);
       }},
      {"keeps out of a pedestrian's way down", {pedestrian}, [](const Route& r) {
         EXPECT_TRUE(Clean(r));
         EXPECT_GT(std::abs(HeightAt(r, 0.8f)), 0.3f);
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new planner for each case, so no result can depend on the case before.
    vorn_app::RoutePlanner planner;
    c.check(planner.Plan(MiddleHero(), c.road, nullptr));
  }
}

// The same wall that makes the hero jump above. Only the jump is checked, since the route left
// over may well cost more.
TEST(RoutePlannerTest, NoJumpWhileOneIsCoolingDown) {
  HeroView hero = MiddleHero();
  hero.canJump = false;
  const std::vector<RoadThing> walledIn{Box(Kind::Obstacle, -3.5f, kBottom),
                                        Box(Kind::Obstacle, -3.5f, kMiddle),
                                        Box(Kind::Obstacle, -3.5f, kTop)};
  vorn_app::RoutePlanner planner;
  EXPECT_FALSE(planner.Plan(hero, walledIn, nullptr).jump);
}

// The route heads for 1 during the first 0.25 s and then for 0. From 0.5 it climbs to 0.75, is
// back at 0.5 after another 0.25 s, and stops at 0 instead of running on below it.
TEST(RoutePlannerTest, RouteMovesAtTheKeysRateThenSwitches) {
  const Route route{1, 0.25f, 0};
  EXPECT_FLOAT_EQ(VerticalOnRoute(route, 0.5f, 1, 0.1f), 0.6f);
  EXPECT_FLOAT_EQ(VerticalOnRoute(route, 0.5f, 1, 0.25f), 0.75f);
  EXPECT_FLOAT_EQ(VerticalOnRoute(route, 0.5f, 1, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(VerticalOnRoute(route, 0.5f, 1, 2), 0);
}

}  // namespace
