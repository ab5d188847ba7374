// The game in a real window on a virtual X display, played with real X input as a player would:
// a click on "Играть", the keys that steer, Escape to pause, F11 to go fullscreen, Escape to
// resume, then on to the result screen. Each step's screenshot is held against the trace the same
// run writes: the screen it names, and whether its time moves.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/vorn-chase/GameLauncher.h"
#include "apps/vorn-chase/InputScript.h"
#include "engine/core/Application.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/ResourcePath.h"
#include "tests/support/ChildProcess.h"
#include "tests/apps/vorn-chase/GameProcess.h"
#include "tests/apps/vorn-chase/VirtualDisplay.h"

namespace vorn_test {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// The screen is larger than the window, so that fullscreen shows as a larger painted area.
constexpr int kScreenWidth = 1600, kScreenHeight = 900;
constexpr int kWindowWidth = 960, kWindowHeight = 540;
// A returning player (no tutorial, the hand chosen) whose window was left at the top left.
const json kPrefs = {{"Tutorial", "WasShown"},
                     {"HandControlOrientation", "Right"},
                     {"WindowWidth", kWindowWidth},
                     {"WindowHeight", kWindowHeight},
                     {"WindowX", 0},
                     {"WindowY", 0}};
constexpr const char* kSeed = "5";  // a run without input ends within half a minute
const SDL_Rect kScreenArea{0, 0, kScreenWidth, kScreenHeight};

// The centre of the menu's play button in window pixels (origin top left), as the game's own
// layout places it at the window's size once the menu has come in.
engine::Vec2 PlayButtonInWindow(const std::filesystem::path& data) {
  engine::DataDirectory::SetOverride(data);
  for (const auto& [key, value] : kPrefs.items())
    if (value.is_string()) engine::Prefs::SetString(key, value.get<std::string>());
  auto backend = std::make_unique<engine::HeadlessBackend>();
  backend->SetScreenSize({kWindowWidth, kWindowHeight});
  engine::Application app(std::move(backend));
  vorn_app::LoadFirstScene(app, engine::resources::ContentDirectory());
  engine::Vec2 centre{-1, -1};
  constexpr int kSettleFrames = 180;
  for (int frame = 0, settled = 0; frame < 1200 && settled < kSettleFrames; ++frame) {
    app.RunFrame();
    if (engine::RectTransform* play = vorn_app::FindUIElement(app, "PlayButton")) {
      ++settled;
      centre = play->screenRect().center();
    }
  }
  app.Shutdown();
  engine::Prefs::Reset();
  return {centre.x, kWindowHeight - centre.y};
}

// The newest entry of the trace the game writes as it runs.
json LastEntry(const std::filesystem::path& trace) {
  std::ifstream in(trace);
  std::string line, last;
  while (std::getline(in, line))
    if (!in.eof()) last = line;  // a line still being written has no newline yet
  return last.empty() ? json() : json::parse(last, nullptr, false);
}

class WindowTest : public testing::Test {
 protected:
  explicit WindowTest(int screenWidth = kScreenWidth, int screenHeight = kScreenHeight)
      : display{work.path(), screenWidth, screenHeight} {}

  json WaitForEntry(const std::function<bool(const json&)>& wanted, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    json entry;
    while (std::chrono::steady_clock::now() < deadline) {
      entry = LastEntry(trace);
      if (entry.is_object() && wanted(entry)) return entry;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "the trace never showed what the step waits for; last entry: " << entry;
    return entry;
  }
  json WaitForScreen(const std::string& screen, std::chrono::seconds limit = 60s) {
    return WaitForEntry([&](const json& e) { return e.value("screen", "") == screen; }, limit);
  }
  SDL_Rect WindowGeometry() {
    std::istringstream shell(display.Output("xdotool getwindowgeometry --shell " + window));
    SDL_Rect geometry{0, 0, 0, 0};
    for (std::string line; std::getline(shell, line);) {
      const size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      const std::string key = line.substr(0, equals);
      int* field = key == "X"        ? &geometry.x
                   : key == "Y"      ? &geometry.y
                   : key == "WIDTH"  ? &geometry.w
                   : key == "HEIGHT" ? &geometry.h
                                     : nullptr;
      if (field) *field = std::stoi(line.substr(equals + 1));
    }
    return geometry;
  }
  void Key(const std::string& key) { ASSERT_TRUE(display.Run("xdotool key " + key)) << key; }
  // The game on this display, with the test's data folder and trace, and `arguments` besides.
  ChildProcess StartGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--data-dir", data.string(), "--trace", trace.string()});
    return ChildProcess(VORN_CHASE_EXE, std::move(arguments),
                        {{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}},
                        work.path() / "game.out", work.path() / "game.out");
  }
  json SavedPrefs() const {
    std::ifstream file(data / "prefs.json");
    return json::parse(file, nullptr, false);
  }

  TempDir work;
  std::filesystem::path data = work.path() / "data";
  std::filesystem::path trace = work.path() / "trace.jsonl";
  VirtualDisplay display;
  std::string window;
};

TEST_F(WindowTest, APlayerGoesFromTheMenuThroughPauseAndFullscreenToTheResult) {
  ASSERT_FALSE(display.name().empty()) << display.problem();
  std::filesystem::create_directories(data);
  const engine::Vec2 play = PlayButtonInWindow(work.path() / "layout");
  ASSERT_GT(play.x, 0) << "the menu has no play button";
  std::ofstream(data / "prefs.json") << kPrefs.dump();
  ChildProcess game = StartGame({"--seed", kSeed, "--trace-every", "6"});

  WaitForScreen("menu");
  window = display.Output("xdotool search --sync --name 'Vorn Chase'");
  window = window.substr(0, window.find('\n'));
  ASSERT_FALSE(window.empty()) << "no window named Vorn Chase";
  std::this_thread::sleep_for(3s);  // the menu comes in
  const SDL_Rect windowed = WindowGeometry();
  EXPECT_EQ(windowed.w, kWindowWidth) << "the window as it was left";
  EXPECT_EQ(windowed.h, kWindowHeight);
  const SDL_Rect menu = display.Shoot("1-menu").Painted();
  EXPECT_LT(menu.w * menu.h, kScreenWidth * kScreenHeight / 2) << "a window, not the screen";

  ASSERT_TRUE(display.Run("xdotool mousemove --window " + window + " " +
                          std::to_string(static_cast<int>(play.x)) + " " +
                          std::to_string(static_cast<int>(play.y)) + " click 1"));
  const json started = WaitForScreen("gameplay");
  const float lineBefore = started["hero"].value("Vertical", 0.0f);
  const Screenshot running = display.Shoot("2-gameplay");
  ASSERT_TRUE(display.Run("xdotool keydown w sleep 0.5 keyup w"));
  WaitForEntry([&](const json& e) { return e["hero"].value("Vertical", 0.0f) > lineBefore; }, 10s);

  Key("Escape");
  const json paused = WaitForScreen("pause", 10s);
  std::this_thread::sleep_for(300ms);  // the frame drawn after the switch
  const Screenshot pause = display.Shoot("3-pause");
  EXPECT_GT(pause.DifferenceFrom(running, windowed), 0.05) << "the pause screen is drawn";
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(LastEntry(trace)["time"], paused["time"]) << "time stands while paused";
  EXPECT_LT(display.Shoot("3-pause-later").DifferenceFrom(pause, windowed), 0.001)
      << "nothing moves on the pause screen";
  const auto cpuBefore = game.CpuTime();
  std::this_thread::sleep_for(1s);
  EXPECT_LT((game.CpuTime() - cpuBefore).count(), 0.5) << "a still screen keeps no core busy";

  Key("F11");
  for (int wait = 0; wait < 100 && WindowGeometry().w != kScreenWidth; ++wait)
    std::this_thread::sleep_for(50ms);
  // A loaded machine may take a while to draw the first frame at the new size.
  Screenshot fullscreen = display.Shoot("4-fullscreen");
  for (int wait = 0; wait < 20 && fullscreen.Painted().w != kScreenWidth; ++wait) {
    std::this_thread::sleep_for(250ms);
    fullscreen = display.Shoot("4-fullscreen");
  }
  const SDL_Rect painted = fullscreen.Painted();
  EXPECT_EQ(painted.w, kScreenWidth) << "fullscreen covers the screen";
  EXPECT_EQ(painted.h, kScreenHeight);
  EXPECT_EQ(LastEntry(trace).value("screen", ""), "pause") << "fullscreen keeps the pause";

  Key("Escape");
  const json resumed = WaitForScreen("gameplay", 10s);
  WaitForEntry([&](const json& e) { return e["time"] > resumed["time"]; }, 10s);
  const Screenshot onTheRoad = display.Shoot("5-resumed");
  std::this_thread::sleep_for(500ms);
  EXPECT_GT(display.Shoot("5-resumed-later").DifferenceFrom(onTheRoad, kScreenArea), 0.01)
      << "the road moves again";

  WaitForEntry(
      [](const json& e) {
        const std::string screen = e.value("screen", "");
        return screen == "result" || screen == "resultWithoutReward";
      },
      120s);
  std::this_thread::sleep_for(500ms);
  EXPECT_GT(display.Shoot("6-result").DifferenceFrom(onTheRoad, kScreenArea), 0.05)
      << "the result screen is drawn";

  game.Stop();  // as a desktop closes a program
  const json prefs = SavedPrefs();
  EXPECT_EQ(prefs.value("WindowFullscreen", 0), 1) << "the window was left fullscreen";
  EXPECT_EQ(prefs.value("WindowWidth", 0), kWindowWidth) << "its size out of fullscreen";
}

// Under a window manager the window opens where it was closed, launch after launch, its title bar
// on the screen: the frame around it does not push it down or right each time.
TEST_F(WindowTest, TheWindowOpensWhereItWasLeftLaunchAfterLaunch) {
  ASSERT_FALSE(display.name().empty()) << display.problem();
  std::filesystem::create_directories(data);
  json prefs = kPrefs;
  prefs["WindowX"] = 200;
  prefs["WindowY"] = 120;
  std::ofstream(data / "prefs.json") << prefs.dump();
  std::vector<std::pair<int, int>> saved;
  for (int launch = 0; launch < 3; ++launch) {
    std::filesystem::remove(trace);
    ChildProcess game = StartGame({"--trace-every", "30"});
    WaitForScreen("menu");
    std::this_thread::sleep_for(1500ms);  // framed and placed
    game.Stop();
    const json left = SavedPrefs();
    saved.emplace_back(left.value("WindowX", -1), left.value("WindowY", -1));
  }
  EXPECT_EQ(saved[0], std::make_pair(200, 120)) << "the first launch keeps the saved place";
  EXPECT_EQ(saved[1], saved[0]) << "no creep on the second launch";
  EXPECT_EQ(saved[2], saved[0]) << "nor on the third";
}

// A screen the size of the default window, as on a small laptop.
class SmallScreenWindowTest : public WindowTest {
 protected:
  static constexpr int kSmallWidth = 1280, kSmallHeight = 720;
  SmallScreenWindowTest() : WindowTest(kSmallWidth, kSmallHeight) {}
};

// A first launch opens a window smaller than the default, so that it fits the screen with the
// window manager's frame: its title bar and its bottom edge both on the screen.
TEST_F(SmallScreenWindowTest, TheFirstWindowFitsTheScreenWithItsFrame) {
  ASSERT_FALSE(display.name().empty()) << display.problem();
  std::filesystem::create_directories(data);
  ChildProcess game = StartGame({"--trace-every", "30"});
  WaitForScreen("menu");
  std::this_thread::sleep_for(1500ms);  // framed and placed
  const SDL_Rect painted = display.Shoot("first-window").Painted();
  game.Stop();
  const json left = SavedPrefs();
  const int x = left.value("WindowX", -1), y = left.value("WindowY", -1);
  const int width = left.value("WindowWidth", 0), height = left.value("WindowHeight", 0);
  EXPECT_LT(width, kSmallWidth);
  EXPECT_GE(x, 0);
  EXPECT_LE(x + width, kSmallWidth);
  EXPECT_LE(y + height, kSmallHeight) << "the bottom of the inside on the screen";
  EXPECT_LT(painted.y, y) << "the title bar drawn on the screen, above the inside";
}

}  // namespace
}  // namespace vorn_test
