// Drops barrels from the back of the van: every 5 s while both switches are on (postponed to the
// end of a line change), and whenever the hero runs through a BarrelEmitterTrigger.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/base/Singleton.h"
#include "game/run/track/EnemyController.h"

class BarrelEmmiter : public Singleton<BarrelEmmiter> {
 public:
  // Seconds between two automatic drops.
  static constexpr float kSpawnPeriodSeconds = 5;

  engine::Ref<EnemyController> CarController;
  std::vector<std::shared_ptr<engine::ObjectTemplate>> Obstacles;
  bool isSpawning = true;
  bool isAutomaticallySpawning = false;

  void OnStart() override;
  void OnDestroy() override;

  void SpawnObject();

 private:
  // No hero (a bare track) counts as in play.
  static bool ChaseInPlay();
  engine::Routine Spawn();
  // Drops one barrel when the van's current line change ends.
  void DropAfterPathChange(EnemyController& van);

  engine::DelegateToken _gameOverToken = 0;
};
