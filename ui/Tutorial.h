// The first-run tutorial: stops the run at fixed stages, each with a balloon text and the hints
// for the player's control hand, and goes on when the player continues. Runs while the
// preference "Tutorial" is not "WasShown".
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Singleton.h"

class Tutorial : public Singleton<Tutorial> {
 public:
  using Object = engine::Ref<engine::GameObject>;

  // --- Scene data ---
  std::vector<std::string> _texts;  // one per stage, in order
  std::vector<float> _durations;    // seconds of game time each stage runs after it is continued
  std::vector<Object> _objectsToSwitch;  // hidden during a right-handed tutorial's first stages
  Object _view;
  Object _callout;              // the balloon; its first text label shows the stage text
  Object _tapToContinueScreen;  // its text label shows the swipe prompt
  Object _leftArrow, _rightArrow;
  Object _leftSwipeUpHand, _rightSwipeUpHand;
  Object _leftSwipeRightHand, _rightSwipeRightHand;
  Object _leftJumpButton, _rightJumpButton;

  // Begins the tutorial when it is due.
  void TutorialSetter();
  // The player continues the stage shown.
  void StartStage();

  void OnUpdate() override;

  int stage() const { return _stage; }

 private:
  void NextStage();
  void StageSwitcher();
  static void SwitchObjects(const std::vector<Object>& objects, bool shown);

  // --- Chosen for the player's control hand ---
  Object _neededArrow, _neededSwipeUpHand, _neededSwipeRightHand, _neededJumpButton;
  int _stage = 0;         // stages shown so far
  float _stageTimer = 0;  // seconds of game time in the current stage
  bool _missingDurationLogged = false;
};
