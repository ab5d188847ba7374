// Frame cost of the full game scene played by the autoplay bot, against an empty scene's frame
// measured in the same run: the chase, the fight and the dialog headless, and the chase as the
// window draws it (the draw list and the SDL calls of the software renderer). The game keeps its
// preferences in a file, as a player's does. Reports the median frame ("us_per_frame"), frames per
// second, "vs_baseline" (median / baseline median) and, for the chase, the fewest objects on the
// road while measuring.
//
// Budgets: a chase frame of at most 25 us with at least 120 objects on the road; a fight frame and
// a dialog frame no dearer than a chase frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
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
#include "engine/sdl/SdlBackend.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/Paralax.h"
#include "game/base/ScreenSwitcher.h"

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

void BM_ChaseBaselineEmptySceneFrame(benchmark::State& state) {
  engine::Application app;
  engine::CreateObject("Main Camera").AddComponent<engine::Camera>();
  const std::vector<double> seconds = TimeFrames(state, [&] { app.RunFrame(); });
  g_baselineMedian = Median(seconds);
  Report(state, seconds);
}
BENCHMARK(BM_ChaseBaselineEmptySceneFrame)->UseManualTime()->Iterations(3000);

// A fresh data folder of its own, so that benchmarks run side by side do not share one.
std::filesystem::path NewDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorn-chase-bench-XXXXXX");
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary data folder");
  return pattern;
}

// The headless back end's clock, events and screen, drawn by the offscreen SDL back end (the
// software renderer the window falls back to) as the window would draw them.
class SoftwareWindowBackend : public engine::Backend {
 public:
  SoftwareWindowBackend() : _sdl(Options()) {}
  engine::HeadlessBackend& headless() { return _headless; }

  double NextRealStep() override { return _headless.NextRealStep(); }
  void PollEvents(engine::Application& app, engine::InputTracker& input) override {
    _headless.PollEvents(app, input);
  }
  engine::Vec2 ScreenSize() const override { return _headless.ScreenSize(); }
  void Render(engine::Application& app) override { _sdl.Render(app); }

 private:
  static engine::SdlOptions Options() {
    engine::SdlOptions options;
    options.offscreen = true;
    options.contentDir = VORN_CONTENT_DIR;
    return options;
  }
  engine::HeadlessBackend _headless;
  engine::SdlBackend _sdl;
};

enum class Drawing { Headless, SoftwareWindow };

// The game as the executable runs it, played by the autoplay bot, with a fresh data folder (the
// preferences in their file there) and the tutorial already seen.
class BotGame {
 public:
  explicit BotGame(Drawing drawing = Drawing::Headless) {
    engine::DataDirectory::SetOverride(_data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Prefs::Install(std::make_unique<engine::PreferenceStore>(_data / "prefs.json"));
    engine::Prefs::Store().SetString("Tutorial", "WasShown");
    engine::Random::Seed(7);
    std::unique_ptr<engine::Backend> backend;
    engine::HeadlessBackend* headless = nullptr;
    if (drawing == Drawing::SoftwareWindow) {
      auto window = std::make_unique<SoftwareWindowBackend>();
      headless = &window->headless();
      backend = std::move(window);
    } else {
      auto plain = std::make_unique<engine::HeadlessBackend>();
      headless = plain.get();
      backend = std::move(plain);
    }
    _app = std::make_unique<engine::Application>(std::move(backend));
    _bot.Attach(*headless);
    vorn_app::LoadFirstScene(*_app, VORN_CONTENT_DIR);
  }
  ~BotGame() {
    _app->Shutdown();
    _app.reset();
    engine::Prefs::Reset();
    engine::DataDirectory::SetOverride({});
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
  std::filesystem::path _data = NewDataFolder();
  std::unique_ptr<engine::Application> _app;
  vorn_app::AutoplayBot _bot;
};

// Objects on the road when the chase is measured.
constexpr int kBusyRoad = 120;

// Times chase frames from the moment the road is busy.
void TimeChaseFrames(benchmark::State& state, Drawing drawing) {
  BotGame game(drawing);
  engine::Application& app = game.app();
  if (!game.RunUntil([&] { return InRun() && RoadObjects(app) >= kBusyRoad; }, 2400, false)) {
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
  if (drawing == Drawing::Headless) g_chaseMedian = Median(inRun);
  if (drawing != Drawing::Headless && g_chaseMedian > 0)
    state.counters["vs_headless_chase"] = Median(inRun) / g_chaseMedian;
}

void BM_ChaseFrameUnderAutoplay(benchmark::State& state) {
  TimeChaseFrames(state, Drawing::Headless);
}
BENCHMARK(BM_ChaseFrameUnderAutoplay)->UseManualTime()->Iterations(3000);

// The same chase drawn as the window draws it, so that a dearer draw shows.
void BM_ChaseFrameOnSoftwareRenderer(benchmark::State& state) {
  TimeChaseFrames(state, Drawing::SoftwareWindow);
}
BENCHMARK(BM_ChaseFrameOnSoftwareRenderer)->UseManualTime()->Iterations(600);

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
