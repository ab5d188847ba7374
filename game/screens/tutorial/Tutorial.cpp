#include "game/screens/tutorial/Tutorial.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/base/GameResources.h"
#include "game/base/KeyBindings.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/PatternsSpawner.h"
#include "game/base/KeyNames.h"

namespace {

constexpr const char* kTutorialKey = "Tutorial";
constexpr const char* kWasShown = "WasShown";
constexpr std::string_view kMoneyLimitField = "{MoneyLostPerLoop}";

// The overlay's text by stage shown: the first two continue with a tap, the third with a swipe
// up (a jump), the fourth and later with a swipe right.
constexpr std::array<const char*, 4> kTouchPrompts = {
    "Коснись экрана, чтобы продолжить!", "Коснись экрана, чтобы продолжить!",
    "Свайпни вверх, чтобы продолжить!", "Свайпни вправо, чтобы продолжить!"};
// On a desktop each stage goes on with the key it teaches: the speed-up, the lines, the jump;
// the swipe right of a touch screen has no key of its own. {} is the key the player has bound to
// the stage's action.
constexpr std::array<const char*, 4> kDesktopPrompts = {
    "Нажми {} или щёлкни мышью, чтобы продолжить!", "Нажми {} или ↑, чтобы продолжить!",
    "Нажми {} или →, чтобы продолжить!", "Щёлкни мышью или нажми пробел, чтобы продолжить!"};
// On a game controller: the trigger for the speed-up, the stick or the D-pad for the lines, A for
// the jump and the rest.
constexpr std::array<const char*, 4> kGamepadPrompts = {
    "Нажми правый курок или RB, чтобы продолжить!", "Стик или крестовина вверх, чтобы продолжить!",
    "Нажми A, чтобы продолжить!", "Нажми A, чтобы продолжить!"};
// The action whose keys continue each stage, matching the prompts above; the other stages go on
// with Space, Enter or A.
constexpr std::array<std::optional<KeyAction>, 4> kStageActions = {
    KeyAction::SpeedUp, KeyAction::Up, KeyAction::Jump, std::nullopt};

// "25 монет", "1 монету", "3 монеты": the limit with its Russian plural.
std::string CoinCount(float limit) {
  const long n = std::lround(limit);
  const long lastTwo = n % 100, last = n % 10;
  const char* noun = "монет";
  if (last == 1 && lastTwo != 11)
    noun = "монету";
  else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
    noun = "монеты";
  return fmt::format("{} {}", n, noun);
}

void Show(const Tutorial::Object& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetCaption(const Tutorial::Object& hint, const std::string& text) {
  if (engine::GameObject* o = hint.Get())
    if (engine::Transform* caption = o->transform().Find("Caption"))
      if (auto* label = caption->gameObject().GetComponent<engine::Text>()) label->text = text;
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
  WatchDevice();
  ProtectHero(true);
  HoldDistance(true);
  // The hero's controls read an unset hand as right-handed; the hints must show the same.
  if (VornController::GetControlOrientation() == "Right") {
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
  if (_stage == static_cast<int>(_texts.size())) {
    engine::Prefs::SetString(kTutorialKey, kWasShown);
    ProtectHero(false);
    HoldDistance(false);
    PatternsSpawner::Instance()->gameObject().SetActive(true);
    gameObject().SetActive(false);
    engine::Prefs::Save();
    return;
  }
  engine::Time::SetTimeScale(0);
  Show(_tapToContinueScreen, true);
  Show(_callout, true);
  _stageTimer = 0;
  switch (_stage) {
    case 1:
      Show(_neededSwipeUpHand, true);
      break;
    case 2:
      Show(_neededArrow, true);
      Show(_neededJumpButton, true);
      break;
    case 3:
      Show(_neededArrow, false);
      Show(_neededJumpButton, false);
      Show(_neededSwipeRightHand, true);
      break;
    default:
      break;
  }
  ++_stage;
  ShowStageTexts();
}

std::string Tutorial::StageText(size_t index) const {
  const std::vector<std::string>& texts = _device == InputDevice::KeysAndMouse ? _desktopTexts
                                          : _device == InputDevice::Gamepad    ? _gamepadTexts
                                                                               : _texts;
  std::string text = index < texts.size()    ? texts[index]
                     : index < _texts.size() ? _texts[index]
                                             : "";
  const std::string coins = CoinCount(GameResources::GetSettings().MoneyLostPerLoop);
  key_names::Fill(text, kMoneyLimitField, coins, coins);
  return key_names::FillKeys(std::move(text));
}

std::string Tutorial::ContinuePrompt(size_t index) const {
  const size_t shown = std::min(index, kDesktopPrompts.size() - 1);
  if (_device == InputDevice::Touch) return kTouchPrompts[shown];
  if (_device == InputDevice::Gamepad) return kGamepadPrompts[shown];
  const std::optional<KeyAction> action = kStageActions[shown];
  return fmt::format(fmt::runtime(kDesktopPrompts[shown]),
                     action ? key_names::InSentence(KeyBindings::KeyOf(*action)) : "");
}

void Tutorial::ShowHintCaptions() {
  struct Captions {
    const Object* hint;
    const char* touch;
    std::string desktop;
  };
  const std::string up = KeyBindings::DisplayName(KeyBindings::KeyOf(KeyAction::Up)) + " или ↑";
  const std::string jump = key_names::InSentence(KeyBindings::KeyOf(KeyAction::Jump));
  const std::array<Captions, 6> hints = {{
      {&_leftSwipeUpHand, "веди вверх", up},
      {&_rightSwipeUpHand, "веди вверх", up},
      {&_leftSwipeRightHand, "проведи вправо", jump + " или →"},
      {&_rightSwipeRightHand, "проведи вправо", jump + " или →"},
      {&_leftJumpButton, "прыжок", jump},
      {&_rightJumpButton, "прыжок", jump},
  }};
  const bool touch = _device == InputDevice::Touch;
  for (const Captions& c : hints) SetCaption(*c.hint, touch ? c.touch : c.desktop);
}

void Tutorial::ShowStageTexts() {
  ShowHintCaptions();
  if (_stage < 1) return;
  const auto shown = static_cast<size_t>(_stage - 1);
  SetLabel(_callout, StageText(shown));
  SetLabel(_tapToContinueScreen, ContinuePrompt(shown));
}

void Tutorial::WatchDevice() {
  const InputDevice seen = TutorialInputDevice::Seen(engine::Input::State(), _device);
  if (seen == _device) return;
  _device = seen;
  ShowStageTexts();
}

bool Tutorial::Waiting() const {
  const engine::GameObject* callout = _callout.Get();
  return _stage >= 1 && callout && callout->activeSelf();
}

bool Tutorial::StageKeyPressed() const {
  const auto shown = std::min(static_cast<size_t>(_stage - 1), kStageActions.size() - 1);
  if (const std::optional<KeyAction> action = kStageActions[shown])
    return KeyBindings::PressedAtPrompt(*action);
  return engine::Input::GetKeyDown("space") || engine::Input::GetKeyDown("return") ||
         engine::Input::GetKeyDown("pad a");
}

void Tutorial::ProtectHero(bool protect) {
  VornController* hero = VornController::Instance();
  if (!hero) return;
  hero->CanCrash = !protect;
  hero->LostMoney.SetState(0);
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
  WatchDevice();
  const bool continued = Waiting() && StageKeyPressed();
  if (continued) StartStage();
  StageSwitcher();
  HoldPresses(Waiting() || continued);
  if (!gameObject().activeSelf()) return;  // the last stage just ended
  // Nothing may lift the protection while the tutorial holds the input.
  ProtectHero(true);
}

void Tutorial::StageSwitcher() {
  if (engine::Time::timeScale() != 1 || _stage < 1) return;
  const auto index = static_cast<size_t>(_stage - 1);
  if (index >= _durations.size()) {
    // A stage without a duration has no end.
    if (!_missingDurationLogged)
      engine::Log::Errorf("Tutorial: stage {} has no duration and never ends", _stage);
    _missingDurationLogged = true;
    return;
  }
  _stageTimer += engine::Time::deltaTime();
  if (_stageTimer > _durations[index]) NextStage();
}

void Tutorial::HoldPresses(bool held) {
  if (held == _holdingPresses) return;
  _holdingPresses = held;
  KeyBindings::HoldPresses(held);
}

void Tutorial::OnDisable() {
  HoldPresses(false);
  HoldDistance(false);
}

// Held where the distance grows: a count made and taken back each frame would read as a new loop
// to whatever looked at it in between, whenever two frames differ in length.
void Tutorial::HoldDistance(bool held) {
  VornController* hero = VornController::Instance();
  if (!hero || held == _holdingDistance) return;
  _holdingDistance = held;
  hero->CanDistanceProgressIncrease = !held;
  if (!held) return;
  hero->DistanceProgress.SetState(0);
  hero->CurrentLoopDistanceProgress.SetState(0);
}

void Tutorial::SwitchObjects(const std::vector<Object>& objects, bool shown) {
  for (const Object& object : objects) Show(object, shown);
}

VORN_TYPE(Tutorial) {
  t.Base<engine::Component>();
  t.Field("_texts", &Tutorial::_texts);
  t.Field("_desktopTexts", &Tutorial::_desktopTexts);
  t.Field("_gamepadTexts", &Tutorial::_gamepadTexts);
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
