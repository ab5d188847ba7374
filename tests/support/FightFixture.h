// A fight in a run world: the code-built hero, the named sounds (the countdown's warning lasts
// kWarningClipSeconds), a screen switcher with one object a group, the real fight template
// ("Prefabs/Game/Fight") and the cutscene stage with its real animations. Every robber has the HP
// and time lists given below, so a test does not depend on which one the fight draws.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/minigames/cutscenes/Cutscene.h"
#include "game/minigames/fight/Minigame.h"
#include "tests/support/RunFixture.h"
#include "game/base/AudioManager.h"
#include "game/base/ScreenSwitcher.h"

namespace testing_support {

class FightFixture {
 public:
  static constexpr int kHp = 100;
  static constexpr int kSeconds = 10;
  static constexpr float kWarningClipSeconds = 1;

  FightFixture();
  ~FightFixture();

  RunFixture& run() { return *_run; }
  Minigame& fight() { return *engine::FindObjectOfType<Minigame>(true); }
  Cutscene& cutscene() { return *Cutscene::Instance(); }
  ScreenSwitcher& switcher() { return *ScreenSwitcher::Instance(); }
  engine::GameObject& group(const std::string& name);
  bool Playing(const std::string& sound);

  // Loads the game scene again (after a change of settings that its start reads).
  void ReloadScene();
  // Starts a fight and plays its intro to the end, so taps count from the next frame.
  void StartFight();
  // A touch of finger 0 that begins in the next frame and ends in the one after.
  void Tap(engine::Vec2 pixels);
  // Points in the left and right halves, below the HP bar.
  engine::Vec2 Left() const { return _run->Pixel(0.25f, 0.4f); }
  engine::Vec2 Right() const { return _run->Pixel(0.75f, 0.4f); }

 private:
  void AddToScene();
  void SetRobberLists();
  void AddAudio();
  void AddScreens();

  std::unique_ptr<RunFixture> _run;
};

}  // namespace testing_support
