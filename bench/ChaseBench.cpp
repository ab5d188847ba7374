// Frame cost of the full game scene played by the autoplay bot, headless, against an empty scene's
// frame measured in the same run: the chase, the fight and the dialog. Reports the median frame
// ("us_per_frame"), frames per second, "vs_baseline" (median / baseline median) and, for the
// chase, the fewest objects on the road while measuring.
//
// Budgets: a chase frame of at most 100 us with at least 60 objects on the road; a fight frame and
// a dialog frame no dearer than a chase frame.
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
#include "game/GameResources.h"
#include "game/Settings.h"
#include "game/VornController.h"
#include "track/Paralax.h"
#include "ui/ScreenSwitcher.h"

namespace {

double g_baselineMedian = 0;
double g_chaseMedian = 0;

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

// Whether that screen group is the one shown.
bool OnScreen(const ScreenSwitcher::Group ScreenSwitcher::*group) {
  const auto* switcher = engine::FindObjectOfType<ScreenSwitcher>();
  return switcher && switcher->currentScreen() == &(switcher->*group);
}

bool InRun() {
  return OnScreen(&ScreenSwitcher::_gameplay);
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

// The game as the executable runs it headless, played by the autoplay bot, with a fresh data folder
// and the tutorial already seen.
class BotGame {
 public:
  BotGame() {
    std::filesystem::remove_all(_data);
    engine::DataDirectory::SetOverride(_data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Prefs::Reset();
    engine::Prefs::Store().SetString("Tutorial", "WasShown");
    engine::Random::Seed(7);
    auto backend = std::make_unique<engine::HeadlessBackend>();
    engine::HeadlessBackend& headless = *backend;
    _app = std::make_unique<engine::Application>(std::move(backend));
    _bot.Attach(headless);
    vorn_app::LoadFirstScene(*_app, VORN_CONTENT_DIR);
  }
  ~BotGame() {
    _app->Shutdown();
    _app.reset();
    std::filesystem::remove_all(_data);
  }
  engine::Application& app() { return *_app; }

  // Runs frames until `reached` holds (at most `frames`); in a run, the loop's distance is filled
  // so that the fight comes at once.
  template <typename Reached>
  bool RunUntil(Reached&& reached, int frames, bool hurryToTheFight) {
    for (int frame = 0; frame < frames; ++frame) {
      if (reached()) return true;
      if (VornController* hero = VornController::Instance(); hurryToTheFight && hero && InRun()) {
        const auto runDistance = static_cast<float>(GameResources::GetSettings().RunDistance);
        hero->DistanceProgress.SetState(runDistance);
        hero->CurrentLoopDistanceProgress.SetState(runDistance);
      }
      _app->RunFrame();
    }
    return reached();
  }

 private:
  std::filesystem::path _data = std::filesystem::temp_directory_path() / "vorn-chase-bench";
  std::unique_ptr<engine::Application> _app;
  vorn_app::AutoplayBot _bot;
};

void BM_ChaseFrameUnderAutoplay(benchmark::State& state) {
  BotGame game;
  engine::Application& app = game.app();
  // Into the run, until the road is busy.
  if (!game.RunUntil([&] { return InRun() && RoadObjects(app) >= 60; }, 1200, false)) {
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
  g_chaseMedian = Median(inRun);
  state.counters["frames_in_run"] = static_cast<double>(inRun.size());
  state.counters["road_objects_min"] = fewest;
}
BENCHMARK(BM_ChaseFrameUnderAutoplay)->UseManualTime()->Iterations(3000);

// Times frames shown on one screen group only; between them the game runs on untimed, straight to
// the next fight, until that group shows again.
void TimeMinigameFrames(benchmark::State& state,
                        const ScreenSwitcher::Group ScreenSwitcher::*group) {
  BotGame game;
  engine::Application& app = game.app();
  std::vector<double> seconds;
  for (auto _ : state) {
    if (!game.RunUntil([&] { return OnScreen(group); }, 20000, true)) {
      state.SkipWithError("the minigame never showed");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    app.RunFrame();
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    seconds.push_back(took);
  }
  Report(state, seconds);
  if (g_chaseMedian > 0) state.counters["vs_chase"] = Median(seconds) / g_chaseMedian;
}

void BM_FightFrameUnderAutoplay(benchmark::State& state) {
  TimeMinigameFrames(state, &ScreenSwitcher::_minigame);
}
BENCHMARK(BM_FightFrameUnderAutoplay)->UseManualTime()->Iterations(1500);

void BM_DialogFrameUnderAutoplay(benchmark::State& state) {
  TimeMinigameFrames(state, &ScreenSwitcher::_dialog);
}
BENCHMARK(BM_DialogFrameUnderAutoplay)->UseManualTime()->Iterations(1500);

}  // namespace
