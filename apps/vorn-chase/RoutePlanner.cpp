#include "apps/vorn-chase/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorn_app {
namespace {

// What a route loses: a crash costs about a third of the chase lead; a missed coin half a crash,
// since missed coins over the whole run end it, and a first run now goes through the tutorial's
// distance as well before its fight; a deadly obstacle ends the run.
constexpr float kCoinCost = 35;
constexpr float kPowerUpWorth = 5;
constexpr float kCrashCost = 70;
constexpr float kDeadlyCost = 5000;
// Later things are less certain (the road's speed and the pedestrians change): they weigh less.
constexpr float kLaterDiscountPerSecond = 0.3f;
// The least a crash within the horizon weighs after that discount, as a share of its cost.
constexpr float kLaterDiscountFloor = 1 / (1 + kLaterDiscountPerSecond * kPlanHorizonSeconds);
// Room kept between the body and an obstacle, and overlap needed to be sure of a coin (world).
constexpr float kObstacleMargin = 0.06f;
constexpr float kCoinMargin = 0.12f;
// A pedestrian crossing walks down this fast once it goes (world units per second).
constexpr float kPedestrianWalkSpeed = 0.75f;
// Seconds between the jump key and the body leaving the road.
constexpr float kJumpLatencySeconds = 1.0f / 30;
// Samples per second while a thing passes the body; at least two per thing.
constexpr float kSamplesPerSecond = 30;
constexpr int kMaxSamples = 12;
// Seconds after which a route may switch lines.
constexpr float kSwitchTimes[] = {0.2f, 0.45f, 0.75f, 1.1f};
// Below this approach speed (world units per second) a thing counts as keeping pace.
constexpr float kMinApproachSpeed = 0.2f;

using Sample = RoutePlanner::Sample;
using Passing = RoutePlanner::Passing;

bool Overlap(float lowA, float highA, float lowB, float highB) {
  return lowA < highB && lowB < highA;
}

float MoveTowards(float from, float to, float maxStep) {
  if (std::abs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

bool BodyOff(const HeroView& hero, bool jump, float t) {
  if (t < hero.shieldLeft) return true;
  return jump && t >= kJumpLatencySeconds && t < hero.jumpSeconds;
}

// When each thing passes the body and where it is meanwhile; things that never meet the body's
// column within the horizon are left out.
void CollectPassings(const HeroView& hero, std::span<const RoadThing> things,
                     std::vector<Passing>& passings, std::vector<Sample>& samples) {
  passings.clear();
  samples.clear();
  for (const RoadThing& thing : things) {
    const float approach = -thing.velocity.x;
    float arrive = 0, leave = kPlanHorizonSeconds;
    if (approach >= kMinApproachSpeed) {
      arrive = std::max(0.0f, (thing.box.x - hero.body.xMax()) / approach);
      leave = (thing.box.xMax() - hero.body.x) / approach;
    } else if (!Overlap(thing.box.x, thing.box.xMax(), hero.body.x, hero.body.xMax())) {
      continue;
    }
    if (leave < 0 || arrive > kPlanHorizonSeconds) continue;
    leave = std::min(leave, kPlanHorizonSeconds + 0.5f);
    const bool money = thing.kind == RoadThing::Kind::Money;
    const float margin = money ? -kCoinMargin : kObstacleMargin;
    const int count = std::clamp(
        static_cast<int>(std::ceil((leave - arrive) * kSamplesPerSecond)) + 1, 2, kMaxSamples);
    Passing passing{thing.kind, 1 / (1 + kLaterDiscountPerSecond * arrive),
                    static_cast<int>(samples.size()), count};
    for (int i = 0; i < count; ++i) {
      const float t = arrive + (leave - arrive) * static_cast<float>(i) / (count - 1);
      const float drift = thing.velocity.y * t;
      const float fall = std::min(thing.fallReach, kPedestrianWalkSpeed * t);
      samples.push_back({t, thing.box.y + std::min(drift, -fall) - margin,
                         thing.box.yMax() + std::max(drift, 0.0f) + margin});
    }
    passings.push_back(passing);
  }
}

}  // namespace

float VerticalOnRoute(const Route& route, float vertical, float verticalSpeed, float seconds) {
  if (seconds <= route.switchAt) return MoveTowards(vertical, route.first, verticalSpeed * seconds);
  const float atSwitch = MoveTowards(vertical, route.first, verticalSpeed * route.switchAt);
  return MoveTowards(atSwitch, route.second, verticalSpeed * (seconds - route.switchAt));
}

float RoutePlanner::Cost(const HeroView& hero, const Route& route, const Route* previous,
                         float bestSoFar) const {
  float total = 0.02f * std::abs(route.first - hero.vertical) +
                0.01f * std::abs(route.second - 0.5f) + (route.jump ? 0.5f : 0);
  if (previous && std::abs(previous->first - route.first) < 1e-3f) total -= 0.05f;
  for (const Passing& passing : _passings) {
    const RoadThing::Kind kind = passing.kind;
    bool touched = false;
    for (int i = passing.first; i < passing.first + passing.count && !touched; ++i) {
      const Sample& s = _samples[static_cast<size_t>(i)];
      if (BodyOff(hero, route.jump, s.t)) continue;
      const float rise =
          (VerticalOnRoute(route, hero.vertical, hero.verticalSpeed, s.t) - hero.vertical) *
          hero.worldPerVertical;
      touched = Overlap(hero.body.y + rise, hero.body.yMax() + rise, s.low, s.high);
    }
    switch (kind) {
      case RoadThing::Kind::Money:
        if (!touched) total += kCoinCost * passing.weight;
        break;
      case RoadThing::Kind::PowerUp:
        if (touched) total -= kPowerUpWorth;
        break;
      case RoadThing::Kind::Obstacle:
      case RoadThing::Kind::Deadly:
        if (touched && hero.canCrash)
          total += (kind == RoadThing::Kind::Deadly ? kDeadlyCost : kCrashCost) * passing.weight;
        break;
    }
    if (total > bestSoFar) break;
  }
  return total;
}

Route RoutePlanner::Plan(const HeroView& hero, std::span<const RoadThing> things,
                         const Route* previous) {
  CollectPassings(hero, things, _passings, _samples);

  // Where a route may go: the lines, the ends of the range and half-way between the lines.
  _places.assign({0, 1});
  for (size_t i = 0; i < hero.lines.size(); ++i) {
    _places.push_back(hero.lines[i]);
    if (i + 1 < hero.lines.size()) _places.push_back((hero.lines[i] + hero.lines[i + 1]) / 2);
  }
  Route best{hero.vertical, 0, hero.vertical};
  best.cost = Cost(hero, best, previous, 1e30f);
  const auto consider = [&](Route route) {
    route.cost = Cost(hero, route, previous, best.cost);
    if (route.cost < best.cost) best = route;
  };
  for (const bool jump : {false, true}) {
    // Jumping misses the coins under it: worth a look only when every way on the ground hits.
    if (jump && (!hero.canJump || best.cost < kCrashCost * kLaterDiscountFloor)) break;
    for (const float first : _places) {
      consider({first, 0, first, jump});
      for (const float switchAt : kSwitchTimes)
        for (const float second : hero.lines)
          if (std::abs(second - first) > 1e-3f) consider({first, switchAt, second, jump});
    }
  }
  return best;
}

}  // namespace vorn_app
