/*
 * Spawns copies of random templates in one endless routine, each as a child of the spawner with
 * its own Paralax to scroll it. Speed feeds both that scrolling and the distance the routine
 * counts down, so the spacing follows the road's pace, crashes and speed-ups included.
 */
#include "game/run/track/BackgroundSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/Paralax.h"

void BackgroundSpawner::OnStart() {
  // With an empty list SpawnOne would index past its end.
  if (Objects.empty()) {
    engine::Log::Errorf("[BackgroundSpawner] '{}' has no objects to spawn.", gameObject().name);
    return;
  }
  StartRoutine(SpawnForever());
}

engine::Routine BackgroundSpawner::SpawnForever() {
  for (;;) {
    SpawnOne();
    float t = engine::Random::Range(MinRate, MaxRate);
    bool waited = false;
    // The wait ends eight frame times early: with a spacing of 1, frames of 0.02 seconds and 0.05
    // of road per frame, it stops after 17 frames, at 0.15, not after 20.
    while (t - 8 * engine::Time::deltaTime() > 0) {
      t -= RoadDistanceThisFrame();
      co_await engine::NextFrame();
      waited = true;
    }
    // A spacing that is already used up (or a paused game with none) would spawn without end
    // inside one frame; one object a frame is the most.
    if (!waited) co_await engine::NextFrame();
  }
}

void BackgroundSpawner::SpawnOne() {
  const auto& chosen =
      Objects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Objects.size())))];
  if (!chosen) {
    engine::Log::Warningf("[BackgroundSpawner] '{}' has an empty entry in its objects.",
                          gameObject().name);
    return;
  }
  engine::GameObject& copy = engine::Instantiate(chosen->root());
  copy.AddComponent<Paralax>().MoveSpeedCoef = Speed;
  // Parent first: position and scale are local, so set earlier they would refer to the old parent.
  copy.transform().SetParent(&transform());
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.transform().SetLocalScale({1, 1, 1});
}

float BackgroundSpawner::RoadDistanceThisFrame() const {
  const VornController* hero = VornController::Instance();
  // Without a hero the road stands still and the spacing is not used up.
  if (!hero) return 0;
  const float gameSpeed = GameResources::GetSettings().GameSpeedAtLoop(hero->CurrentLoop.State());
  return engine::Time::deltaTime() * hero->Speed.State() * hero->SpeedMultiplyer * Speed *
         gameSpeed;
}

VORN_TYPE(BackgroundSpawner) {
  t.Base<engine::Component>();
  t.Field("Objects", &BackgroundSpawner::Objects);
  t.Field("MinRate", &BackgroundSpawner::MinRate);
  t.Field("MaxRate", &BackgroundSpawner::MaxRate);
  t.Field("Speed", &BackgroundSpawner::Speed);
}
