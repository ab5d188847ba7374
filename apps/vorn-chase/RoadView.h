// What the autoplay bot sees of the road: the obstacles and bonuses of the live patterns and the
// van's bullets and barrels, with how fast each comes. It looks for them anew
// every few frames and in between only reads where the ones it knows are.
#pragma once

#include <span>
#include <vector>

#include "apps/vorn-chase/RoutePlanner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/run/track/PatternsSpawner.h"

namespace vorn_app {

class RoadView {
 public:
  // Frames between two looks for new things: they come in at the screen's edge, seconds away.
  static constexpr long long kDiscoverFrames = 6;

  // Reads the road at game time `now` (scaled seconds); speeds are measured since the last read.
  // `roadSpeed` (world units per second) stands in for the speed of things seen the first time.
  void Update(long long frame, double now, float roadSpeed);
  std::span<const RoadThing> things() const { return _things; }
  // World height of the bottom of each line, or nothing before the spawner is found.
  bool LineHeights(std::array<float, 3>& heights) const;

 private:
  struct Tracked {
    engine::Ref<engine::Collider2D> collider;
    RoadThing::Kind kind;
    bool pedestrian = false;
    float startY = 0;
    engine::Vec2 last;
    engine::Vec2 velocity;
    bool measured = false;
  };

  void Discover(long long frame);
  void Track(engine::GameObject& object, RoadThing::Kind kind, bool pedestrian,
             std::vector<Tracked>& found) const;

  engine::Ref<PatternsSpawner> _spawner;
  std::vector<Tracked> _tracked;
  std::vector<RoadThing> _things;
  long long _lastDiscovery = -kDiscoverFrames;
  double _lastRead = 0;
};

}  // namespace vorn_app
