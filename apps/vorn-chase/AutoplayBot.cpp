#include "apps/vorn-chase/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "apps/vorn-chase/InputScript.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "game/run/hero/VornController.h"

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

// The key is read in the next frame's update, one frame time later.
bool CanJump(const VornController& hero, float now, float frameSeconds) {
  return !hero.isTrick && !hero.isFlashing &&
         now + frameSeconds - hero.lastJumpTime >= hero.jumpDelay;
}

float JumpSeconds(const VornController& hero) {
  return hero.activeObject() ? kTrickSeconds : kFakeJumpSeconds;
}

float WorldY(const engine::Ref<engine::GameObject>& object, float fallback) {
  return object ? object->transform().position().y : fallback;
}

}  // namespace

AutoplayBot::AutoplayBot(BotSkill skill, unsigned long long seed) : _skill(skill), _random(seed) {}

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
  view.canJump = CanJump(hero, now, frameSeconds);
  view.jumpSeconds = JumpSeconds(hero);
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
    _pending.clear();  // what it saw before the pause is gone from the road
    return;
  }
  const float frameSeconds = app.time().deltaTime;
  const float now = static_cast<float>(app.time().time);
  // The road and the plan are looked at every few frames; in between the route is followed.
  if (frame - _planFrame >= kPlanFrames) {
    _road.Update(
        frame, app.time().time,
        hero->GameSpeed() * hero->Speed.State() * hero->SpeedMultiplyer);
    const HeroView view = LookAtHero(*hero, now, frameSeconds);
    _lastPlan = _planner.Plan(view, _road.things(), &_lastPlan);
    _planFrame = frame;
    _pending.push_back({frame + _skill.reactionFrames, _lastPlan, view.lines});
  }
  const bool jumpNow = TakeDuePlans(frame, frameSeconds);
  const float elapsed = static_cast<float>(frame - _routeFrame) * frameSeconds;
  const bool wrong = frame <= _wrongUntil;
  const float target = wrong ? _wrongTarget : _route.TargetAt(elapsed);
  const float vertical = hero->Vertical.State();
  const float step =
      std::max(frameSeconds, 1e-4f) * GameResources::GetSettings().VerticalMovementCoef;
  if (target > vertical + step / 2)
    Hold(input, "w");
  else if (target < vertical - step / 2)
    Hold(input, "s");
  else
    Hold(input, nullptr);

  if (jumpNow && !wrong && CanJump(*hero, now, frameSeconds)) {
    input.KeyDown("space");
    _spaceDown = true;
    _jumpedAt = now + frameSeconds;
    _jumpSeconds = JumpSeconds(*hero);
  }
}

bool AutoplayBot::TakeDuePlans(long long frame, float frameSeconds) {
  bool jump = false;
  while (!_pending.empty() && _pending.front().due <= frame) {
    _route = _pending.front().route;
    _routeFrame = _pending.front().due;
    jump = _route.jump;
    MaybeStartWrongMove(frame, frameSeconds, _pending.front().lines);
    _pending.pop_front();
  }
  return jump;
}

void AutoplayBot::MaybeStartWrongMove(long long frame, float frameSeconds,
                                      const std::array<float, 3>& lines) {
  if (_skill.wrongMovesPerSecond <= 0 || frame <= _wrongUntil) return;
  const double chance =
      _skill.wrongMovesPerSecond * static_cast<double>(kPlanFrames) * std::max(frameSeconds, 1e-4f);
  if (std::uniform_real_distribution<double>(0, 1)(_random) >= chance) return;
  // Any line but the one the plan heads for.
  const auto planned = static_cast<size_t>(std::distance(
      lines.begin(), std::min_element(lines.begin(), lines.end(), [this](float a, float b) {
        return std::abs(a - _route.first) < std::abs(b - _route.first);
      })));
  const size_t shift = std::uniform_int_distribution<size_t>(1, lines.size() - 1)(_random);
  _wrongTarget = lines[(planned + shift) % lines.size()];
  _wrongUntil =
      frame + static_cast<long long>(_skill.wrongMoveSeconds / std::max(frameSeconds, 1e-4f));
}

}  // namespace vorn_app
