// A minimal run world for game tests: a headless application on the real content folder (or a
// test's TempContent), a temporary data folder, the player record, and a game scene (scene 2)
// holding the main camera and a hero built from code — or from the hero template — with his
// colliders, pivots and trick controller. Analytics, haptics and preferences start empty. The
// constructor loads the game scene as the game's start-up does and runs until it has started,
// so the hero has had his start step when a test begins.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "game/base/Settings.h"
#include "game/progression/PlayerRecord.h"
#include "game/run/hero/VornController.h"
#include "tests/support/TempDataDirectory.h"

namespace testing_support {

class RunFixture {
 public:
  struct Options {
    // Copy "Prefabs/Game/Hero" instead of building the hero from code.
    bool heroFromTemplate = false;
    // Adds a test's own objects to every load of the game scene, after the hero.
    std::function<void(engine::Scene&)> addToScene;
    // Puts what the game keeps across scenes on the fixture's persistent object instead of a
    // bare record; it must open the record and load the game scene itself.
    std::function<void(engine::GameObject&)> addPersistent;
  };

  static constexpr int kGameScene = 2;

  // The built hero's layout, in world units (camera of size 5 centred on (0, 0)).
  static constexpr float kHeroX = -5;
  static constexpr float kTopOfRoadY = -0.5f;     // P3, Vertical 1
  static constexpr float kBottomOfRoadY = -4.0f;  // P4, Vertical 0

  RunFixture() : RunFixture(Options{}) {}
  explicit RunFixture(Options options);
  ~RunFixture();
  RunFixture(const RunFixture&) = delete;
  RunFixture& operator=(const RunFixture&) = delete;

  engine::Application& app() { return *_app; }
  engine::HeadlessBackend& backend() { return *_backend; }
  ::PlayerStats& stats() { return PlayerRecord::Current()->stats; }
  // The loaded settings asset; a test may change values for its own application.
  ::Settings& settings();
  // The hero of the loaded game scene.
  VornController& hero() { return *VornController::Instance(); }
  engine::RecordingAnalytics& analytics();
  engine::RecordingHaptics& haptics();

  void RunFrame() { _app->RunFrame(); }
  void RunFrames(int frames);
  // Whole frames at the fixed 1/60 s step, rounded up.
  void RunSeconds(float seconds);

  // Input events take effect at the input step of the next frame. Positions are screen pixels
  // (origin bottom left); Pixel(0.8f, 0.5f) is 80 % across, half-way up.
  engine::Vec2 Pixel(float xFraction, float yFraction) const;
  // The hero's own object on the screen, in pixels.
  engine::Vec2 HeroOnScreen() const;
  void TouchBegan(int finger, engine::Vec2 pixels);
  void TouchMoved(int finger, engine::Vec2 pixels);
  void TouchEnded(int finger, engine::Vec2 pixels);
  void KeyDown(const char* key);
  void KeyUp(const char* key);
  // Down, then up a frame later.
  void PressKey(const char* key);

 private:
  void BuildGameScene(engine::Scene& scene);
  void BuildHero();

  TempDataDirectory _data;
  Options _options;
  engine::HeadlessBackend* _backend = nullptr;
  std::unique_ptr<engine::Application> _app;
  std::optional<PlayerRecord> _record;  // unless addPersistent brings one
};

}  // namespace testing_support
