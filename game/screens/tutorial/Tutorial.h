// The first-run tutorial: stops the run at fixed stages, each with a balloon text and the hints
// for the player's control hand, and goes on when the player continues. Runs while the
// preference "Tutorial" is not "WasShown"; while it runs nothing can hurt the hero, and its texts
// name the controls of the device the player is using.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/base/Singleton.h"
#include "game/base/TutorialInputDevice.h"

class Tutorial : public Singleton<Tutorial> {
 public:
  using Object = engine::Ref<engine::GameObject>;

  // --- Scene data ---
  // One per stage, in order, for a touch screen; "{MoneyLostPerLoop}" reads the run's
  // missed-money limit from the settings ("25 монет"), "{KeyJump}" (also "{KeyUp}", "{KeyDown}",
  // "{KeySpeedUp}") names the key the player has bound.
  std::vector<std::string> _texts;
  std::vector<std::string> _desktopTexts;  // the same stages for keys and the mouse
  std::vector<std::string> _gamepadTexts;  // and for a game controller
  std::vector<float> _durations;  // seconds of game time each stage runs after it is continued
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
  void OnDisable() override;

  int stage() const { return _stage; }
  InputDevice device() const { return _device; }
  // The balloon text of stage `index` for the device in use, the settings' values filled in.
  std::string StageText(size_t index) const;
  // The continue overlay's text of stage `index` for the device in use.
  std::string ContinuePrompt(size_t index) const;

 private:
  void NextStage();
  void StageSwitcher();
  static void SwitchObjects(const std::vector<Object>& objects, bool shown);
  // While the tutorial holds the input no crash, bullet, barrel or missed coin counts.
  static void ProtectHero(bool protect);
  void WatchDevice();
  void ShowStageTexts();
  // The hints' captions name the gestures on a touch screen and the keys on a desktop.
  void ShowHintCaptions();
  // A desktop player continues with the stage's key as well as a click.
  bool StageKeyPressed() const;
  bool Waiting() const;
  // The keys' presses go to the stage shown, not to the run.
  void HoldPresses(bool held);
  // The run covers no distance meanwhile: not the one the fight waits for, nor the one the HUD and
  // the result show.
  void HoldDistance(bool held);

  // --- Chosen for the player's control hand ---
  Object _neededArrow, _neededSwipeUpHand, _neededSwipeRightHand, _neededJumpButton;
  int _stage = 0;         // stages shown so far
  float _stageTimer = 0;  // seconds of game time in the current stage
  bool _missingDurationLogged = false;
  bool _holdingPresses = false;
  bool _holdingDistance = false;
  InputDevice _device = InputDevice::KeysAndMouse;  // a desktop until a finger is seen
};
