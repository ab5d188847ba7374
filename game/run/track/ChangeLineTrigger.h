// A zone in front of the van: an obstacle entering it makes the van dodge to the line with the
// most free road ahead. Obstacle lines are 0 (top), 1, 2 (bottom); line n is van Stage 1 - n.
#pragma once

#include <map>

#include "engine/core/Component.h"

class ChangeLineTrigger : public engine::Component {
 public:
  // Distance ahead of the trigger to the nearest obstacle on each line, in world units.
  std::map<int, float> LineDist;

  // The obstacle line of a world height, clamped to 0..2.
  static int Line(float worldY);

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // The van Stage (+1, 0, -1) of the freest line; ties go to the upper line.
  int BestLine();
};
