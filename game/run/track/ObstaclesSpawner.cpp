/*
 * Runs one endless routine that waits, then places one object, for as long as the component lives.
 * The pause and the chance of a bonus both come from curves read at the hero's current loop.
 */
#include "game/run/track/ObstaclesSpawner.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

namespace {

// Without a hero the curves are read at loop 0.
int HeroLoop() {
  const VornController* hero = VornController::Instance();
  return hero ? hero->CurrentLoop.State() : 0;
}

// One of −1, 0, +1: the three are sorted on fresh random keys and the first is taken.
int RandomRoad() {
  std::array<std::pair<float, int>, 3> roads{
      {{engine::Random::Value(), -1}, {engine::Random::Value(), 0}, {engine::Random::Value(), 1}}};
  // Pairs compare by their key first: (0.7, -1), (0.2, 0), (0.5, 1) puts (0.2, 0) in front, so the
  // road is 0.
  std::sort(roads.begin(), roads.end());
  return roads.front().second;
}

}  // namespace

void ObstaclesSpawner::OnStart() {
  // Both lists must have entries, because SpawnOne draws an index from whichever one it picks.
  if (Obstacles.empty() || Bonuses.empty()) {
    engine::Log::Errorf("[ObstaclesSpawner] '{}' needs both obstacles and bonuses to spawn.",
                        gameObject().name);
    return;
  }
  StartRoutine(SpawnForever());
}

engine::Routine ObstaclesSpawner::SpawnForever() {
  for (;;) {
    // The curve is read anew each round, so a new loop changes the next pause but not the one
    // already running.
    co_await engine::WaitSeconds{
        GameResources::GetSettings().ObstaclesSpawnRate.Evaluate(static_cast<float>(HeroLoop()))};
    SpawnOne(HeroLoop());
  }
}

void ObstaclesSpawner::SpawnOne(int loop) {
  const float bonusChance =
      GameResources::GetSettings().BonusesChance.Evaluate(static_cast<float>(loop));
  // With a chance of 0.2, a value of 0.15 picks the bonuses and 0.5 the obstacles.
  const auto& list = engine::Random::Value() <= bonusChance ? Bonuses : Obstacles;
  const auto& chosen =
      list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  const int road = RandomRoad();
  // An empty entry uses up this turn; the next try comes after another full pause.
  if (!chosen) {
    engine::Log::Warningf("[ObstaclesSpawner] '{}' has an empty entry in its lists.",
                          gameObject().name);
    return;
  }
  engine::GameObject& copy = engine::Instantiate(chosen->root(), &transform());
  copy.transform().SetLocalScale({1, 1, 1});
  copy.transform().SetLocalRotation(0);
  // Relative to the spawner, road -1 gives y = -1.7, road 0 gives 0 and road 1 gives 1.7.
  copy.transform().SetLocalPosition({0, kLineHeight * static_cast<float>(road), 0});
}

VORN_TYPE(ObstaclesSpawner) {
  t.Base<engine::Component>();
  t.Field("Obstacles", &ObstaclesSpawner::Obstacles);
  t.Field("Bonuses", &ObstaclesSpawner::Bonuses);
}
