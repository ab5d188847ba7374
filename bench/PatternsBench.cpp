// Making one obstacle pattern the way the spawner does (choice, copy, placement) with every
// pattern of the game in its list, next to copying the same templates straight; "vs_plain_copy"
// is the spawner's time over the plain copy's, "budget_share" its share of the 50 µs budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/run/track/PatternsSpawner.h"

namespace {

constexpr int kCopiesPerSweep = 20;  // copies destroyed together, off the clock
constexpr double kBudgetSeconds = 50e-6;
// Taken before any benchmark points the loader elsewhere.
const std::filesystem::path kGameContent = engine::resources::ContentDirectory();

PatternsSpawner::PatternList EveryPattern() {
  PatternsSpawner::PatternList all;
  for (const char* folder : {"Common", "Center", "Harbor", "Ghetto"})
    for (int d = 0; d < PatternsSpawner::kDifficulties; ++d)
      for (auto& templ : engine::resources::LoadAll<engine::ObjectTemplate>(
               std::string("Prefabs/Patterns/") + folder + "/" + std::to_string(d)))
        all.push_back(std::move(templ));
  return all;
}

void Sweep(engine::Application& app, engine::Transform& parent) {
  for (engine::Transform* child : parent.children()) engine::Destroy(child->gameObject());
  app.RunFrame();
}

template <typename Make>
double SecondsPerCopy(engine::Application& app, engine::Transform& parent, Make make) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCopiesPerSweep; ++i) make(i);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  Sweep(app, parent);
  return spent.count() / kCopiesPerSweep;
}

void BM_SpawnPattern(benchmark::State& state) {
  engine::resources::SetContentDirectory(kGameContent);
  engine::Application app;
  auto& spawner =
      engine::Instantiate(*engine::resources::Load<engine::ObjectTemplate>("Prefabs/Game/Spawner")
                               ->root()
                               .GetComponent<PatternsSpawner>());
  spawner._isTestMode = true;
  spawner._testPatterns = EveryPattern();
  engine::Transform& road = spawner.transform();
  auto plainCopy = [&](int i) {
    const auto& templ =
        spawner._testPatterns[static_cast<size_t>(i) % spawner._testPatterns.size()];
    engine::Instantiate(templ->root(), &road);
  };
  const double plain = SecondsPerCopy(app, road, plainCopy);

  int sinceSweep = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(spawner.SpawnPattern());
    if (++sinceSweep == kCopiesPerSweep) {
      state.PauseTiming();
      Sweep(app, road);
      sinceSweep = 0;
      state.ResumeTiming();
    }
  }
  Sweep(app, road);
  const double spawned = SecondsPerCopy(app, road, [&](int) { spawner.SpawnPattern(); });
  state.counters["vs_plain_copy"] = spawned / plain;
  state.counters["spawn_us"] = spawned * 1e6;
  state.counters["plain_copy_us"] = plain * 1e6;
  state.counters["budget_share"] = spawned / kBudgetSeconds;
}
BENCHMARK(BM_SpawnPattern)->Unit(benchmark::kMicrosecond);

}  // namespace
