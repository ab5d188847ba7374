#include "game/run/track/BarrelEmmiter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/base/RunState.h"
#include "game/base/AudioManager.h"
#include "game/run/hero/VornController.h"

void BarrelEmmiter::OnStart() {
  StartRoutine(Spawn());
  // Automatic drops end with the run; the trigger and a pending drop still work.
  _gameOverToken = RunState::Ended().Add([self = engine::Ref<BarrelEmmiter>(this)] {
    if (BarrelEmmiter* emitter = self.Get()) emitter->StopAllRoutines();
  });
}

void BarrelEmmiter::OnDestroy() {
  RunState::Ended().Remove(_gameOverToken);
}

void BarrelEmmiter::SpawnObject() {
  if (Obstacles.empty()) {
    engine::Log::Warning("BarrelEmmiter has no barrel templates, no barrel dropped");
    return;
  }
  AudioManager::Instance()->Play("BarrelSpawn");
  const int index = engine::Random::Range(0, static_cast<int>(Obstacles.size()));
  const std::shared_ptr<engine::ObjectTemplate>& barrelTemplate = Obstacles[index];
  if (!barrelTemplate) {
    engine::Log::Warningf("BarrelEmmiter barrel template {} is empty, no barrel dropped", index);
    return;
  }
  engine::GameObject& barrel = engine::Instantiate(barrelTemplate->root());
  barrel.transform().SetLocalScale({1, 1, 1});
  barrel.transform().SetLocalRotation(0);
  barrel.transform().SetPosition(transform().position());
}

bool BarrelEmmiter::ChaseInPlay() {
  const VornController* hero = VornController::Instance();
  return !hero || hero->IsInPlay();
}

engine::Routine BarrelEmmiter::Spawn() {
  while (true) {
    // Seconds of the chase in play: behind the menus, in the fight and the dialog the van drops
    // nothing and the next drop does not come nearer.
    for (float waited = 0; waited < kSpawnPeriodSeconds;) {
      co_await engine::NextFrame{};
      if (ChaseInPlay()) waited += engine::Time::deltaTime();
    }
    EnemyController* van = CarController.Get();
    if (van && van->ChangingPath())
      DropAfterPathChange(*van);
    else if (isSpawning && isAutomaticallySpawning)
      SpawnObject();
  }
}

void BarrelEmmiter::DropAfterPathChange(EnemyController& van) {
  // The handler removes itself first, so each postponement drops exactly one barrel.
  auto token = std::make_shared<engine::DelegateToken>();
  *token = van.OnPathChanged.Add([self = engine::Ref<BarrelEmmiter>(this),
                                  vanRef = engine::Ref<EnemyController>(&van), token] {
    if (EnemyController* v = vanRef.Get()) v->OnPathChanged.Remove(*token);
    if (BarrelEmmiter* emitter = self.Get(); emitter && ChaseInPlay()) emitter->SpawnObject();
  });
}

VORN_TYPE(BarrelEmmiter) {
  t.Base<engine::Component>();
  t.Field("CarController", &BarrelEmmiter::CarController);
  t.Field("Obstacles", &BarrelEmmiter::Obstacles);
  t.Field("isSpawning", &BarrelEmmiter::isSpawning);
  t.Field("isAutomaticallySpawning", &BarrelEmmiter::isAutomaticallySpawning);
}
