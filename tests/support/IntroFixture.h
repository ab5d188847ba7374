// A game scene that opens through its intro screen: the run fixture's hero, a screen switcher with
// a menu and an in-run group, the two themes, a pattern spawner on the real common patterns, and
// the intro screen with a cutscene view. Set RunState::quickIntro before constructing it to
// open the scene as a replay does.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/RunFixture.h"
#include "game/run/track/PatternsSpawner.h"
#include "game/base/AudioManager.h"
#include "game/flow/IntroScreen.h"
#include "game/base/ScreenSwitcher.h"

namespace testing_support {

class IntroFixture {
 public:
  IntroFixture();
  ~IntroFixture();

  RunFixture& run() { return *_run; }
  VornController& hero() { return _run->hero(); }
  IntroScreen& intro() { return *IntroScreen::Instance(); }
  ScreenSwitcher& switcher() { return *ScreenSwitcher::Instance(); }
  PatternsSpawner& spawner() { return *PatternsSpawner::Instance(); }
  engine::AudioSource& sound(const std::string& name) {
    return *AudioManager::Instance()->SoundSource(name);
  }
  // The group objects now shown, "Menu" or "Gameplay", comma-separated.
  std::string shownGroups() const;
  engine::GameObject& cutsceneView() { return *engine::FindObject("IntroCutscene"); }
  // Patterns the spawner has made and that are still on the road.
  size_t patternsOnRoad() { return spawner().transform().children().size(); }

  // Loads the game scene again as home and replay do, and runs until its intro has started.
  void Reload();

 private:
  static void BuildScene(engine::Scene& scene);

  std::unique_ptr<RunFixture> _run;
};

}  // namespace testing_support
