// Frame cost of the full game scene played by the autoplay bot, headless, against an empty scene's
// frame measured in the same run. Reports the median frame ("us_per_frame"), frames per second,
// the fewest objects on the road while measuring and "vs_baseline" (median / baseline median).
//
// Budget: a median frame of at most 100 us with at least 60 objects on the road.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "apps/vorn-chase/AutoplayBot.h"
#include "apps/vorn-chase/GameLauncher.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Prefs.h"
#include "track/Paralax.h"
#include "ui/ScreenSwitcher.h"

namespace {

double g_baselineMedian = 0;

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples.empty() ? 0 : samples[samples.size() / 2];
}

// Everything that scrolls with the road: objects with a Paralax on them or above them.
int RoadObjects(engine::Application& app) {
  int count = 0;
  app.scenes().ForEachObject([&](engine::GameObject& object) {
    if (object.activeInHierarchy() && object.GetComponentInParent<Paralax>()) ++count;
  });
  return count;
}

bool InRun() {
  const auto* switcher = engine::FindObjectOfType<ScreenSwitcher>();
  return switcher && switcher->currentScreen() == &switcher->_gameplay;
}

// Times each frame with the clock and hands it to the benchmark as the iteration's time.
template <typename Frame>
std::vector<double> TimeFrames(benchmark::State& state, Frame&& frame) {
  std::vector<double> seconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    seconds.push_back(took);
  }
  return seconds;
}

void Report(benchmark::State& state, const std::vector<double>& seconds) {
  const double median = Median(seconds);
  state.counters["us_per_frame"] = median * 1e6;
  state.counters["fps"] = median > 0 ? 1 / median : 0;
  if (g_baselineMedian > 0) state.counters["vs_baseline"] = median / g_baselineMedian;
}

void BM_EmptySceneFrame(benchmark::State& state) {
  engine::Application app;
  engine::CreateObject("Main Camera").AddComponent<engine::Camera>();
  const std::vector<double> seconds = TimeFrames(state, [&] { app.RunFrame(); });
  g_baselineMedian = Median(seconds);
  Report(state, seconds);
}
BENCHMARK(BM_EmptySceneFrame)->UseManualTime()->Iterations(3000);

void BM_ChaseFrameUnderAutoplay(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "vorn-chase-bench";
  std::filesystem::remove_all(data);
  engine::DataDirectory::SetOverride(data);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Prefs::Reset();
  engine::Prefs::Store().SetString("Tutorial", "WasShown");
  engine::Random::Seed(7);

  auto backend = std::make_unique<engine::HeadlessBackend>();
  engine::HeadlessBackend& headless = *backend;
  engine::Application app(std::move(backend));
  vorn_app::AutoplayBot bot;
  bot.Attach(headless);
  vorn_app::LoadFirstScene(app, VORN_CONTENT_DIR);
  // Into the run, until the road is busy.
  for (int frame = 0; frame < 1200 && !(InRun() && RoadObjects(app) >= 60); ++frame) app.RunFrame();
  if (!InRun()) {
    state.SkipWithError("the run did not start");
    return;
  }
  int fewest = std::numeric_limits<int>::max();
  std::vector<double> inRun;  // frames between runs (the bot presses replay) are cheap: left out
  for (auto _ : state) {
    const bool wasInRun = InRun();
    const auto start = std::chrono::steady_clock::now();
    app.RunFrame();
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    if (wasInRun && InRun()) {
      inRun.push_back(took);
      fewest = std::min(fewest, RoadObjects(app));
    }
  }
  Report(state, inRun);
  state.counters["frames_in_run"] = static_cast<double>(inRun.size());
  state.counters["road_objects_min"] = fewest;
  app.Shutdown();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ChaseFrameUnderAutoplay)->UseManualTime()->Iterations(3000);

}  // namespace
