/*
 * Builds the list of road things that the route planner reads, from the collider boxes of
 * obstacles and bonuses. Update has Discover rebuild the tracked set at intervals, then reads each
 * collider and turns its change of position into a speed. Tracked entries carry the last position
 * and speed between reads. LineHeights needs the spawner that Discover looks up, so it has no
 * answer before the first Update.
 */
#include "apps/vorn-chase/RoadView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/run/track/Bonus.h"
#include "game/run/track/GameObstacle.h"
#include "game/run/track/Pedestrian.h"

namespace vorn_app {
namespace {

// How far down a pedestrian walks when it crosses (world units).
constexpr float kPedestrianWalkDistance = 1.5f;
// Positions read further apart than this (a pause, the end of a run) give no speed (seconds).
constexpr float kLongestReadGapSeconds = 0.5f;

RoadThing::Kind KindOf(BonusCommand command) {
  return command == BonusCommand::Money ? RoadThing::Kind::Money : RoadThing::Kind::PowerUp;
}

}  // namespace

void RoadView::Update(long long frame, double now, float roadSpeed) {
  if (frame - _lastDiscovery >= kDiscoverFrames) Discover(frame);
  const float seconds = static_cast<float>(now - _lastRead);
  _lastRead = now;
  _things.clear();
  for (Tracked& tracked : _tracked) {
    const engine::Collider2D* collider = tracked.collider.Get();
    if (!collider || !collider->enabled()) continue;  // collected, crashed or knocked away
    const engine::Rect box = collider->bounds();
    const engine::Vec2 at = box.center();
    // A speed needs two reads: a move from x = 5 to x = 4.9 in 0.02 s gives -5. When the gap is
    // zero or too long, the last known speed stays.
    if (tracked.measured && seconds > 0 && seconds < kLongestReadGapSeconds) {
      tracked.velocity = {(at.x - tracked.last.x) / seconds, (at.y - tracked.last.y) / seconds};
    } else if (!tracked.measured) {
      // At first sight the thing is taken to stand on the road, which carries it to the left.
      tracked.velocity = {-roadSpeed, 0};
      tracked.startY = at.y;
    }
    tracked.measured = true;
    tracked.last = at;
    // What is left of the walk: a pedestrian first seen at y = 2 and now at 1.4 has done 0.6 of
    // 1.5, so 0.9 remains. It never goes below 0.
    const float fallReach =
        tracked.pedestrian ? std::max(0.0f, kPedestrianWalkDistance - (tracked.startY - at.y)) : 0;
    _things.push_back({tracked.kind, box, tracked.velocity, fallReach});
  }
}

bool RoadView::LineHeights(std::array<float, 3>& heights) const {
  const PatternsSpawner* spawner = _spawner.Get();
  if (!spawner) return false;
  // With a bottom of -2 and a line height of 1.5 the lines lie at -2, -0.5 and 1.
  const float bottom = spawner->transform().position().y + spawner->_y_StartPos;
  for (size_t line = 0; line < heights.size(); ++line)
    heights[line] = bottom + spawner->_y_LineHeight * static_cast<float>(line);
  return true;
}

void RoadView::Discover(long long frame) {
  _lastDiscovery = frame;
  if (!_spawner) _spawner = PatternsSpawner::Instance();
  std::vector<Tracked> found;
  found.reserve(_tracked.size() + 8);
  // The patterns' obstacles and the van's bullets and barrels.
  engine::VisitObjectsOfType<GameObstacle>(false, [&](GameObstacle& obstacle) {
    const engine::Transform* parent = obstacle.transform().parent();
    const bool pedestrian = parent && parent->gameObject().GetComponent<Pedestrian>();
    Track(obstacle.gameObject(),
          obstacle.deadly ? RoadThing::Kind::Deadly : RoadThing::Kind::Obstacle, pedestrian, found);
    return true;
  });
  engine::VisitObjectsOfType<Bonus>(false, [&](Bonus& bonus) {
    if (!bonus.collected) Track(bonus.gameObject(), KindOf(bonus.bType), false, found);
    return true;
  });
  // The old list must stay whole until here, because Track looks up known entries in it. Things
  // not met in this look drop out.
  _tracked = std::move(found);
}

void RoadView::Track(engine::GameObject& object, RoadThing::Kind kind, bool pedestrian,
                     std::vector<Tracked>& found) const {
  engine::Collider2D* collider = object.GetComponent<engine::Collider2D>();
  if (!collider) return;
  // A known collider keeps its whole entry, so its measured speed and starting height survive the
  // new look. Its kind also stays as first seen.
  const auto known = std::find_if(_tracked.begin(), _tracked.end(),
                                  [&](const Tracked& t) { return t.collider.Get() == collider; });
  if (known != _tracked.end()) {
    found.push_back(*known);
    return;
  }
  Tracked tracked;
  tracked.collider = collider;
  tracked.kind = kind;
  tracked.pedestrian = pedestrian;
  found.push_back(tracked);
}

}  // namespace vorn_app
