/*
 * Leads a new player through a list of stages by freezing and releasing game time. TutorialSetter
 * either switches the object off or picks the hints for the control hand and shows the first
 * stage. NextStage freezes time and shows a stage, StartStage hides the hints and releases time,
 * and OnUpdate then counts the stage's duration until NextStage is due again. `_stage` is raised
 * after a stage is shown, so the current stage's index is `_stage - 1`. Once the texts run out,
 * completion is stored and the spawner is switched back on.
 */
#include "ui/Tutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/VornController.h"
#include "track/PatternsSpawner.h"

namespace {

constexpr const char* kTutorialKey = "Tutorial";
constexpr const char* kWasShown = "WasShown";

// An unset reference is skipped, so the scene may leave out a hint.
void Show(const Tutorial::Object& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetLabel(const Tutorial::Object& object, const std::string& text) {
  if (engine::GameObject* o = object.Get())
    if (auto* label = o->GetComponentInChildren<engine::Text>()) label->text = text;
}

}  // namespace

void Tutorial::TutorialSetter() {
  if (engine::Prefs::GetString(kTutorialKey) == kWasShown) {
    gameObject().SetActive(false);
    return;
  }
  // Any other value, an unset preference included, takes the left-handed branch.
  if (engine::Prefs::GetString("HandControlOrientation") == "Right") {
    engine::Time::SetTimeScale(0);
    SwitchObjects(_objectsToSwitch, false);
    Show(_neededJumpButton, false);
    _neededArrow = _rightArrow;
    _neededSwipeUpHand = _leftSwipeUpHand;
    _neededSwipeRightHand = _rightSwipeRightHand;
    _neededJumpButton = _rightJumpButton;
  } else {
    // The swipe-up hand comes from the other side in both cases: that hand steers.
    _neededArrow = _leftArrow;
    _neededSwipeUpHand = _rightSwipeUpHand;
    _neededSwipeRightHand = _leftSwipeRightHand;
    _neededJumpButton = _leftJumpButton;
  }
  // No obstacles come during the tutorial.
  PatternsSpawner::Instance()->gameObject().SetActive(false);
  Show(_view, true);
  NextStage();
}

void Tutorial::NextStage() {
  // With 4 texts, indices 0 to 3 are shown and the call that finds `_stage` at 4 finishes. An
  // empty list finishes at once.
  if (_stage == static_cast<int>(_texts.size())) {
    engine::Prefs::SetString(kTutorialKey, kWasShown);
    PatternsSpawner::Instance()->gameObject().SetActive(true);
    gameObject().SetActive(false);
    engine::Prefs::Save();
    return;
  }
  engine::Time::SetTimeScale(0);
  Show(_tapToContinueScreen, true);
  Show(_callout, true);
  SetLabel(_callout, _texts[static_cast<size_t>(_stage)]);
  _stageTimer = 0;
  // Reads the index before it is raised: case 1 goes with the second text. Stages without a case
  // show only the balloon and the continue screen.
  switch (_stage) {
    case 1:
      Show(_neededSwipeUpHand, true);
      break;
    case 2:
      Show(_neededArrow, true);
      Show(_neededJumpButton, true);
      SetLabel(_tapToContinueScreen, "Свайпни вверх, чтобы продолжить!");
      break;
    case 3:
      Show(_neededArrow, false);
      // StartStage does not hide the jump button, so it stays up while the previous stage runs and
      // is removed here.
      Show(_neededJumpButton, false);
      Show(_neededSwipeRightHand, true);
      SetLabel(_tapToContinueScreen, "Свайпни вправо, чтобы продолжить!");
      break;
    default:
      break;
  }
  ++_stage;
}

void Tutorial::StartStage() {
  for (const Object* hint : {&_callout, &_tapToContinueScreen, &_neededSwipeUpHand, &_neededArrow,
                             &_neededSwipeRightHand})
    Show(*hint, false);
  engine::Time::SetTimeScale(1);
  // The swipe-up stage was the last one shown: the player swipes up into a jump.
  if (_stage == 3) {
    SwitchObjects(_objectsToSwitch, true);
    if (VornController* hero = VornController::Instance()) hero->Jump();
  }
}

void Tutorial::OnUpdate() {
  StageSwitcher();
  // No distance is covered during the tutorial: neither the one the fight waits for nor the one
  // its slider shows, so the two agree when the run goes on.
  if (VornController* hero = VornController::Instance()) {
    hero->DistanceProgress.SetState(0);
    hero->CurrentLoopDistanceProgress.SetState(0);
  }
}

void Tutorial::StageSwitcher() {
  // A scale of exactly 1 marks a running stage. While a stage waits for the player the scale is 0,
  // and before the first stage `_stage` is 0.
  if (engine::Time::timeScale() != 1 || _stage < 1) return;
  const auto index = static_cast<size_t>(_stage - 1);
  if (index >= _durations.size()) {
    // A stage without a duration has no end.
    if (!_missingDurationLogged)
      engine::Log::Errorf("Tutorial: stage {} has no duration and never ends", _stage);
    // This branch is reached every frame from then on, so the flag keeps the error to a single log
    // entry.
    _missingDurationLogged = true;
    return;
  }
  _stageTimer += engine::Time::deltaTime();
  // With `_stage` at 1 and `_durations[0]` at 2, the next stage comes on the first frame whose
  // total exceeds 2 seconds.
  if (_stageTimer > _durations[index]) NextStage();
}

void Tutorial::SwitchObjects(const std::vector<Object>& objects, bool shown) {
  for (const Object& object : objects) Show(object, shown);
}

// Only the scene data and the two entry points are registered; the chosen hints, the counter and
// the timer are runtime state.
VORN_TYPE(Tutorial) {
  t.Base<engine::Component>();
  t.Field("_texts", &Tutorial::_texts);
  t.Field("_durations", &Tutorial::_durations);
  t.Field("_objectsToSwitch", &Tutorial::_objectsToSwitch);
  t.Field("_view", &Tutorial::_view);
  t.Field("_callout", &Tutorial::_callout);
  t.Field("_tapToContinueScreen", &Tutorial::_tapToContinueScreen);
  t.Field("_leftArrow", &Tutorial::_leftArrow);
  t.Field("_rightArrow", &Tutorial::_rightArrow);
  t.Field("_leftSwipeUpHand", &Tutorial::_leftSwipeUpHand);
  t.Field("_rightSwipeUpHand", &Tutorial::_rightSwipeUpHand);
  t.Field("_leftSwipeRightHand", &Tutorial::_leftSwipeRightHand);
  t.Field("_rightSwipeRightHand", &Tutorial::_rightSwipeRightHand);
  t.Field("_leftJumpButton", &Tutorial::_leftJumpButton);
  t.Field("_rightJumpButton", &Tutorial::_rightJumpButton);
  t.Method("TutorialSetter", &Tutorial::TutorialSetter);
  t.Method("StartStage", &Tutorial::StartStage);
}
