// Copying a 10-object template (what the pattern spawner does for every pattern), next to
// building the same tree by hand in the same run; "vs_hand_built" is the copy's time over that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/resources/Resources.h"

namespace {

class BenchObstacle : public engine::Component {
 public:
  float speed = 0;
  int score = 0;
  // In the template each item stores the root here by its id, so a copy has references between
  // objects to deal with, not only plain values.
  engine::Ref<engine::GameObject> trigger;
};

}  // namespace

// The names given here are the keys PatternFile writes under "fields"; rename both together.
VORN_TYPE(BenchObstacle) {
  t.Base<engine::Component>();
  t.Field("speed", &BenchObstacle::speed);
  t.Field("score", &BenchObstacle::score);
  t.Field("trigger", &BenchObstacle::trigger);
}

namespace {

// Counts the root too: the loops start at 1, so 10 means one root and nine items.
constexpr int kObjects = 10;
constexpr int kCopiesPerSweep = 500;  // copies destroyed together, off the clock

std::string PatternFile() {
  std::string children;
  for (int i = 1; i < kObjects; ++i) {
    if (i > 1) children += ",";
    children += R"({"name": "Item )" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i) + R"(, 0], "components": [{"type": "BenchObstacle",
        "fields": {"speed": 2, "score": 5, "trigger": "root"}}]})";
  }
  return R"({"type": "ObjectTemplate", "root": {"name": "Pattern", "id": "root",
      "components": [{"type": "BenchObstacle"}], "children": [)" +
         children + "]}}";
}

// Builds the tree PatternFile describes, with the same positions, values and triggers. Change the
// two together, or the ratio compares different work.
engine::GameObject& BuildByHand() {
  engine::GameObject& root = engine::CreateObject("Pattern");
  root.AddComponent<BenchObstacle>();
  for (int i = 1; i < kObjects; ++i) {
    engine::GameObject& item = engine::CreateObject("Item", &root.transform());
    item.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
    auto& obstacle = item.AddComponent<BenchObstacle>();
    obstacle.speed = 2;
    obstacle.score = 5;
    obstacle.trigger = &root;
  }
  return root;
}

// Destroys every root of the active scene, so nothing that must outlive a batch may be kept there.
void Sweep(engine::Application& app) {
  for (engine::GameObject* root : app.scenes().active().RootObjects()) engine::Destroy(*root);
  app.RunFrame();
}

template <typename Make>
double SecondsPerCopy(engine::Application& app, Make make) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCopiesPerSweep; ++i) make();
  // The clock is read before Sweep, which keeps destruction and the frame out of the average.
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  Sweep(app);
  return spent.count() / kCopiesPerSweep;
}

void BM_InstantiateTemplate10(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "vorn-bench-content";
  std::filesystem::create_directories(dir / "Prefabs");
  // The temporary stream closes at the end of this statement, so the file is complete before Load
  // reads it.
  std::ofstream(dir / "Prefabs/Pattern.json") << PatternFile();
  engine::resources::SetContentDirectory(dir);
  engine::Application app;
  const auto templ = engine::resources::Load<engine::ObjectTemplate>("Prefabs/Pattern");
  const double handBuilt = SecondsPerCopy(app, [] { BuildByHand(); });

  int sinceSweep = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&engine::Instantiate(templ->root()));
    if (++sinceSweep == kCopiesPerSweep) {
      state.PauseTiming();
      Sweep(app);
      sinceSweep = 0;
      state.ResumeTiming();
    }
  }
  // Timed again outside the loop so that both sides of the ratio come from the same function and
  // batch size.
  const double copy = SecondsPerCopy(app, [&] { engine::Instantiate(templ->root()); });
  state.counters["vs_hand_built"] = copy / handBuilt;
  // Seconds to microseconds: 0.00002 becomes 20.
  state.counters["hand_built_us"] = handBuilt * 1e6;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InstantiateTemplate10)->Unit(benchmark::kMicrosecond);

}  // namespace
