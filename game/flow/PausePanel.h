// Pauses and resumes the run (time scale, music, the group to return to) and carries the two ways
// out of a run, home and replay, which first book the run's score into the player record.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/base/RunState.h"

class PausePanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _pauseButton;  // visible only while the run can be paused

  void OnCreate() override { RunState::paused = false; }
  // A run left for another window, or minimised, waits paused until the player resumes it.
  void OnApplicationFocus(bool hasFocus) override {
    if (!hasFocus) PauseRun();
  }
  void OnApplicationPause(bool paused) override {
    if (paused) PauseRun();
  }

  // Pauses while the pause button is visible, resumes otherwise.
  void Toggle();
  void SetState(bool v);
  void Home();
  void Replay();

 private:
  void PauseRun();
  void Pause();
  void Resume();
  void SaveScore();
};
