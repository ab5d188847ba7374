#include "apps/vorn-chase/AutoplayBot.h"

#include <algorithm>

#include "apps/vorn-chase/InputScript.h"
#include "game/GameResources.h"
#include "game/Settings.h"
#include "game/VornController.h"

namespace vorn_app {
namespace {

// The buttons that start or go on with a run: the menu's play, the result's replay, and the
// first-run tutorial's tap-to-continue overlay.
constexpr const char* kStartButtons[] = {"PlayButton", "ReplayButton", "TapToContinue"};
constexpr long long kButtonLookFrames = 15;
// How long the body is off the road: the trick over an aimed obstacle and the fake jump (the
// lengths of the hero's clips, seconds).
constexpr float kTrickSeconds = 0.8f;
constexpr float kFakeJumpSeconds = 0.6f;
// A jump under way that the bot did not start: assume this much of it is left (seconds).
constexpr float kUnknownJumpLeftSeconds = 0.3f;

float WorldY(const engine::Ref<engine::GameObject>& object, float fallback) {
  return object ? object->transform().position().y : fallback;
}

}  // namespace

void AutoplayBot::Attach(engine::HeadlessBackend& backend) {
  backend.Next([this, &backend](engine::Application& app, engine::InputTracker& input) {
    Play(app, input);
    Attach(backend);
  });
}

void AutoplayBot::Hold(engine::InputTracker& input, const char* key) {
  if (_held == key) return;
  if (_held) input.KeyUp(_held);
  if (key) input.KeyDown(key);
  _held = key;
}

bool AutoplayBot::PressStartButton(engine::Application& app, engine::InputTracker& input) {
  engine::RectTransform* button = nullptr;
  for (const char* name : kStartButtons)
    if (!button) button = FindUIElement(app, name);
  if (!button) return false;
  _pointerAt = button->screenRect().center();
  input.PointerMoved(_pointerAt);
  input.PointerDown(_pointerAt);
  _pointerDown = true;
  return true;
}

HeroView AutoplayBot::LookAtHero(const VornController& hero, float now, float frameSeconds) {
  HeroView view;
  view.body = hero.Collider()->bounds();
  view.vertical = hero.Vertical.State();
  view.verticalSpeed = std::max(GameResources::GetSettings().VerticalMovementCoef, 0.1f);
  const float pivotY = WorldY(hero.VerticalPivot, view.body.y);
  view.worldPerVertical = std::max(WorldY(hero.P3, pivotY) - WorldY(hero.P4, pivotY), 0.1f);
  if (std::array<float, 3> heights; _road.LineHeights(heights))
    for (size_t line = 0; line < heights.size(); ++line)
      view.lines[line] = std::clamp(
          view.vertical + (heights[line] - view.body.y) / view.worldPerVertical, 0.0f, 1.0f);
  view.canCrash = hero.CanCrash;
  // The key is read in the next frame's update, one frame time later.
  view.canJump =
      !hero.isTrick && !hero.isFlashing && now + frameSeconds - hero.lastJumpTime >= hero.jumpDelay;
  view.jumpSeconds = hero.activeObject() ? kTrickSeconds : kFakeJumpSeconds;
  if (hero.isTrick) {
    const bool ours = _jumpedAt >= 0 && now - _jumpedAt < _jumpSeconds;
    view.shieldLeft = ours ? _jumpSeconds - (now - _jumpedAt) : kUnknownJumpLeftSeconds;
  }
  return view;
}

void AutoplayBot::Play(engine::Application& app, engine::InputTracker& input) {
  if (_spaceDown) {
    input.KeyUp("space");
    _spaceDown = false;
  }
  if (_pointerDown) {
    input.PointerUp(_pointerAt);
    _pointerDown = false;
  }
  _minigames.Release(input);
  if (_minigames.Play(app, input)) {
    Hold(input, nullptr);
    return;
  }
  const long long frame = app.time().frameCount;
  // Looking for buttons walks the whole scene: a player glances at the screen now and then.
  if (frame % kButtonLookFrames == 0 && PressStartButton(app, input)) return;
  VornController* hero = VornController::Instance();
  if (!hero || !hero->Collider() || hero->SpeedMultiplyer <= 0 || app.time().timeScale == 0) {
    Hold(input, nullptr);
    return;
  }
  const float frameSeconds = app.time().deltaTime;
  const float now = static_cast<float>(app.time().time);
  // The road and the plan are looked at every few frames; in between the route is followed.
  const bool planNow = frame - _routeFrame >= kPlanFrames;
  HeroView view;
  if (planNow) {
    _road.Update(
        frame, app.time().time,
        GameResources::GetSettings().GameSpeed() * hero->Speed.State() * hero->SpeedMultiplyer);
    view = LookAtHero(*hero, now, frameSeconds);
    _route = _planner.Plan(view, _road.things(), &_route);
    _routeFrame = frame;
  }
  const float elapsed = static_cast<float>(frame - _routeFrame) * frameSeconds;
  const float target = _route.TargetAt(elapsed);
  const float vertical = hero->Vertical.State();
  const float step =
      std::max(frameSeconds, 1e-4f) * GameResources::GetSettings().VerticalMovementCoef;
  if (target > vertical + step / 2)
    Hold(input, "w");
  else if (target < vertical - step / 2)
    Hold(input, "s");
  else
    Hold(input, nullptr);

  if (planNow && _route.jump && view.canJump) {
    input.KeyDown("space");
    _spaceDown = true;
    _jumpedAt = now + frameSeconds;
    _jumpSeconds = view.jumpSeconds;
  }
}

}  // namespace vorn_app
