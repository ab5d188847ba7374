// The autoplay bot's choice of way down the road: tries short routes over the lines (head for one
// place, maybe switch to a line later, maybe jump now) against what comes towards the hero and
// keeps the one that misses the fewest coins and hits nothing. Pure: no world, no input.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace vorn_app {

struct RoadThing {
  enum class Kind { Obstacle, Deadly, Money, PowerUp };

  Kind kind = Kind::Obstacle;
  engine::Rect box;       // world bounds now
  engine::Vec2 velocity;  // world units per second; the road brings things in with negative x
  float fallReach = 0;    // how much lower it may still walk (a pedestrian crossing), world units
};

struct HeroView {
  engine::Rect body;                       // world bounds of the body collider now
  float vertical = 0.5f;                   // 0 bottom .. 1 top
  float verticalSpeed = 1;                 // Vertical per second while a steering key is held
  float worldPerVertical = 3.2f;           // world units from Vertical 0 to 1
  std::array<float, 3> lines{0, 0.5f, 1};  // Vertical at which the body runs on each line
  bool canCrash = true;
  bool canJump = false;      // a jump key now starts a jump
  float jumpSeconds = 0.6f;  // how long a jump started now keeps the body off the road
  float shieldLeft = 0;      // seconds the body stays off from a jump already under way
};

struct Route {
  float first = 0.5f;  // Vertical to head for now
  float switchAt = 0;  // seconds from now at which it heads for `second` instead
  float second = 0.5f;
  bool jump = false;  // press jump now
  float cost = 0;

  float TargetAt(float seconds) const { return seconds < switchAt ? first : second; }
};

// Seconds of road the planner looks at.
constexpr float kPlanHorizonSeconds = 2.0f;

class RoutePlanner {
 public:
  // The cheapest route; `previous` (the last plan) wins ties, so the hero does not dither.
  Route Plan(const HeroView& hero, std::span<const RoadThing> things, const Route* previous);

  // When a thing passes the body's column and how high it is then, margins applied.
  struct Sample {
    float t = 0;
    float low = 0, high = 0;
  };
  struct Passing {
    RoadThing::Kind kind;
    float weight = 1;
    int first = 0, count = 0;  // into the samples
  };

 private:
  float Cost(const HeroView& hero, const Route& route, const Route* previous,
             float bestSoFar) const;

  // Kept between plans so that planning allocates nothing.
  std::vector<Passing> _passings;
  std::vector<Sample> _samples;
  std::vector<float> _places;
};

// Where the hero's Vertical is `seconds` from now on `route`, keys moving it at a fixed rate.
float VerticalOnRoute(const Route& route, float vertical, float verticalSpeed, float seconds);

}  // namespace vorn_app
