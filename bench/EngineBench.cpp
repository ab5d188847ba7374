// Frame cost of the engine core: a scene of many small components, and trigger contacts among
// colliders that move every frame. Each figure is paired with a baseline measured in the same
// run and reports "vs_baseline" (this time / baseline time) next to its time per frame.
//
// Budgets: a 500-object frame at most 20 us; a frame of 300 moving colliders at most 30 us and
// 3 times the same 300 objects moving without colliders.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Mean seconds per iteration of each finished benchmark, by name, for the ratios.
std::map<std::string, double>& Measured() {
  static std::map<std::string, double> measured;
  return measured;
}

// Runs `step` for every iteration and records its mean time; with a baseline name, also
// reports the ratio to that baseline's mean.
template <typename Step>
void Measure(benchmark::State& state, const char* name, const char* baseline, Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) step();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double mean = seconds / static_cast<double>(state.iterations());
  Measured()[name] = mean;
  state.counters["us_per_frame"] = mean * 1e6;
  if (baseline) {
    auto it = Measured().find(baseline);
    if (it != Measured().end() && it->second > 0) state.counters["vs_baseline"] = mean / it->second;
  }
}

class Counter : public engine::Component {
 public:
  long long frames = 0;
  void OnUpdate() override { ++frames; }
};

// Keeps a collider moving along the road and wraps it round at the ends.
class Mover : public engine::Component {
 public:
  float speed = 0;
  void OnUpdate() override {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    p.x += speed * engine::Time::deltaTime();
    if (p.x < 0) p.x += 60;
    if (p.x > 60) p.x -= 60;
    t.SetPosition(p);
  }
};

void BM_EmptySceneFrame(benchmark::State& state) {
  engine::Application app;
  app.RunFrame();
  Measure(state, "empty", nullptr, [&] { app.RunFrame(); });
}
BENCHMARK(BM_EmptySceneFrame);

void BM_PlainLoopOver500Components(benchmark::State& state) {
  engine::Application app;
  std::vector<engine::Component*> components;
  for (int i = 0; i < 500; ++i)
    components.push_back(&engine::CreateObject(fmt::format("o{}", i)).AddComponent<Counter>());
  Measure(state, "plain loop", nullptr, [&] {
    for (engine::Component* c : components) c->OnUpdate();
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_PlainLoopOver500Components);

void BM_FrameOf500Objects(benchmark::State& state) {
  engine::Application app;
  for (int i = 0; i < 500; ++i) engine::CreateObject(fmt::format("o{}", i)).AddComponent<Counter>();
  app.RunFrame();
  Measure(state, "500 objects", "plain loop", [&] { app.RunFrame(); });
}
BENCHMARK(BM_FrameOf500Objects);

// 300 objects moving at different speeds; with colliders (a body on every tenth) or without.
void BuildRoad(bool withColliders) {
  uint32_t seed = 7;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
  };
  for (int i = 0; i < 300; ++i) {
    engine::GameObject& object = engine::CreateObject(fmt::format("c{}", i));
    object.transform().SetPosition({next() * 60, next() * 6});
    object.AddComponent<Mover>().speed = (next() - 0.5f) * 10;
    if (!withColliders) continue;
    object.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
    if (i % 10 == 0)
      object.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  }
}

void BM_FrameOf300MovingObjects(benchmark::State& state) {
  engine::Application app;
  BuildRoad(false);
  app.RunFrame();
  Measure(state, "300 movers", nullptr, [&] { app.RunFrame(); });
}
BENCHMARK(BM_FrameOf300MovingObjects);

void BM_FrameOf300MovingColliders(benchmark::State& state) {
  engine::Application app;
  BuildRoad(true);
  app.RunFrame();
  Measure(state, "300 colliders", "300 movers", [&] { app.RunFrame(); });
}
BENCHMARK(BM_FrameOf300MovingColliders);

}  // namespace
