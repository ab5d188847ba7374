// A simpler spawner: drops a single obstacle or bonus on a random line at intervals taken from
// the tuning curves, by the hero's loop.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/resources/ObjectTemplate.h"

class ObstaclesSpawner : public engine::Component {
 public:
  static constexpr float kLineHeight = 1.7f;

  std::vector<std::shared_ptr<engine::ObjectTemplate>> Obstacles;
  std::vector<std::shared_ptr<engine::ObjectTemplate>> Bonuses;

  void OnStart() override;

 private:
  engine::Routine SpawnForever();
  void SpawnOne(int loop);
};
