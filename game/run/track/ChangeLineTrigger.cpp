/*
 * Picks the van's escape line when an obstacle enters the trigger. All obstacles ahead are
 * scanned, the nearest on each line is kept, and the line whose nearest one is farthest away goes
 * to the van as a Stage.
 */
#include "game/run/track/ChangeLineTrigger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider2D.h"
#include "game/run/track/EnemyController.h"
#include "game/run/track/GameObstacle.h"

namespace {

constexpr float kTopLineY = -0.7f;    // world height of line 0
constexpr float kLineSpacing = 1.5f;  // world units between two lines
constexpr int kLineCount = 3;
// Marks a line with no obstacle ahead; it beats every finite distance.
constexpr float kFree = std::numeric_limits<float>::infinity();

void ClearLines(std::map<int, float>& lines) {
  for (int line = 0; line < kLineCount; ++line) lines[line] = kFree;
}

}  // namespace

int ChangeLineTrigger::Line(float worldY) {
  // nearbyint rounds halves to even under the default rounding mode.
  const int nearest = static_cast<int>(std::nearbyint((kTopLineY - worldY) / kLineSpacing));
  return std::clamp(nearest, 0, kLineCount - 1);
}

void ChangeLineTrigger::OnStart() {
  ClearLines(LineDist);
}

void ChangeLineTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().GetComponent<GameObstacle>()) return;
  if (EnemyController* van = gameObject().GetComponentInParent<EnemyController>())
    van->ChangeLine(BestLine());
}

int ChangeLineTrigger::BestLine() {
  // Distances of an earlier scan must go first, or the minimum below would keep them.
  ClearLines(LineDist);
  const float ownX = transform().position().x;
  for (const GameObstacle* obstacle : engine::FindObjectsOfType<GameObstacle>()) {
    const engine::Vec3 at = obstacle->transform().position();
    if (at.x <= ownX) continue;
    float& nearest = LineDist[Line(at.y)];
    nearest = std::min(nearest, at.x - ownX);
  }
  int best = 0;
  for (const auto& [line, distance] : LineDist)
    if (distance > LineDist[best]) best = line;
  return 1 - best;
}

VORN_TYPE(ChangeLineTrigger) {
  t.Base<engine::Component>();
}
