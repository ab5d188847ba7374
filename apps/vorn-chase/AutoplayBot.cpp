#include "apps/vorn-chase/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "apps/vorn-chase/InputScript.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/GameResources.h"
#include "game/Settings.h"
#include "game/VornController.h"
#include "track/Bonus.h"
#include "track/GameObstacle.h"

namespace vorn_app {
namespace {

// How far ahead the bot looks, in seconds of travel of what comes towards the hero.
constexpr float kLookAheadSeconds = 2.2f;
// Closer than this (seconds) an obstacle on the hero's way is jumped over instead of dodged.
constexpr float kJumpSeconds = 0.22f;
// Candidate places on the road, as values of the hero's Vertical (0 bottom .. 1 top).
constexpr int kCandidates = 13;
// The buttons that start or go on with a run: the menu's play, the result's replay, and the
// first-run tutorial's tap-to-continue overlay.
constexpr const char* kStartButtons[] = {"PlayButton", "ReplayButton", "TapToContinue"};
constexpr long long kButtonLookFrames = 15;
// Missed coins end the run once there are enough of them, so coins weigh almost as much as a
// crash (100).
constexpr float kMoneyWorth = 80;
// Extra room kept round the hero's body, in world units.
constexpr float kMargin = 0.15f;

struct Thing {
  engine::Rect box;   // world bounds
  float arrival = 0;  // seconds until it reaches the hero's front
  float leaving = 0;  // seconds until it has passed the hero's back
  bool deadly = false;
  bool money = false;
};

bool Overlaps(float lowA, float highA, float lowB, float highB) {
  return lowA < highB && lowB < highA;
}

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

void AutoplayBot::Play(engine::Application& app, engine::InputTracker& input) {
  if (_spaceDown) {
    input.KeyUp("space");
    _spaceDown = false;
  }
  if (_pointerDown) {
    input.PointerUp(_pointerAt);
    _pointerDown = false;
  }
  // Looking for buttons walks the whole scene: a player glances at the screen now and then.
  if (app.time().frameCount % kButtonLookFrames == 0 && PressStartButton(app, input)) return;
  VornController* hero = VornController::Instance();
  if (!hero || !hero->Collider() || hero->SpeedMultiplyer <= 0 || app.time().timeScale == 0) {
    Hold(input, nullptr);
    return;
  }
  const engine::Rect body = hero->Collider()->bounds();
  const float front = body.x + body.width;
  const float halfHeight = body.height / 2 + kMargin;
  const float bodyY = body.y + body.height / 2;
  const float vertical = hero->Vertical.State();
  const float pivotY = WorldY(hero->VerticalPivot, bodyY);
  const float bottomY = WorldY(hero->P4, pivotY);
  const float topY = WorldY(hero->P3, pivotY);
  const float frameTime = std::max(app.time().deltaTime, 1e-4f);
  const float defaultSpeed = GameResources::GetSettings().GameSpeed() * hero->Speed.State() *
                             std::max(hero->SpeedMultiplyer, 0.1f);

  // What lies ahead, with how soon it arrives (its own measured speed, or the road's).
  std::vector<Thing> ahead;
  std::map<unsigned long long, float> seen;
  auto look = [&](engine::GameObject& object, bool deadly, bool money) {
    auto* collider = object.GetComponent<engine::Collider2D>();
    if (!collider || !collider->enabled()) return;
    const engine::Rect box = collider->bounds();
    if (box.x + box.width < body.x) return;  // already behind
    const unsigned long long id = object.creationIndex();
    seen[id] = box.x;
    float speed = defaultSpeed;
    if (auto last = _lastX.find(id); last != _lastX.end() && last->second > box.x)
      speed = std::max((last->second - box.x) / frameTime, 0.5f);
    const float arrival = std::max(0.0f, (box.x - front) / speed);
    if (arrival > kLookAheadSeconds) return;
    const float leaving = std::max(arrival, (box.x + box.width - body.x) / speed);
    ahead.push_back({box, arrival, leaving, deadly, money});
  };
  for (GameObstacle* obstacle : engine::FindObjectsOfType<GameObstacle>())
    look(obstacle->gameObject(), obstacle->deadly, false);
  for (Bonus* bonus : engine::FindObjectsOfType<Bonus>())
    look(bonus->gameObject(), false, bonus->bType == BonusCommand::Money);
  _lastX = std::move(seen);

  const float verticalSpeed = std::max(GameResources::GetSettings().VerticalMovementCoef, 0.1f);
  auto yAt = [&](float v) { return bodyY + (bottomY + (topY - bottomY) * v - pivotY); };
  // Where the hero's body is `t` seconds from now on his way to `v` (keys move him at a fixed
  // rate, then he stays).
  auto yOnTheWay = [&](float v, float t) {
    const float distance = std::abs(v - vertical);
    const float share = distance > 0 ? std::min(1.0f, t * verticalSpeed / distance) : 1.0f;
    return yAt(vertical + (v - vertical) * share);
  };
  // Whether `thing` touches the body while it passes, going to `v`.
  auto meets = [&](const Thing& thing, float v, float room) {
    constexpr int kSamples = 4;
    for (int i = 0; i <= kSamples; ++i) {
      const float t = thing.arrival + (thing.leaving - thing.arrival) * i / kSamples;
      const float y = yOnTheWay(v, t);
      if (Overlaps(y - halfHeight - room, y + halfHeight + room, thing.box.y,
                   thing.box.y + thing.box.height))
        return true;
    }
    return false;
  };
  // Cost of heading for `v`: what hits the body on the way and there, less what is picked up.
  auto cost = [&](float v) {
    float total = 0.2f * std::abs(v - vertical) + 0.05f * std::abs(v - 0.5f);
    for (const Thing& thing : ahead) {
      if (thing.money) {
        if (meets(thing, v, -kMargin - 0.1f)) total -= kMoneyWorth / (1 + 0.5f * thing.arrival);
      } else if (meets(thing, v, 0)) {
        total += (thing.deadly ? 1000.0f : 100.0f) * (1 + 1 / (thing.arrival + 0.2f));
      }
    }
    return total;
  };

  float best = vertical;
  float bestCost = cost(vertical);
  for (int i = 0; i < kCandidates; ++i) {
    const float v = static_cast<float>(i) / (kCandidates - 1);
    const float c = cost(v);
    if (c < bestCost - 1e-3f) {
      best = v;
      bestCost = c;
    }
  }
  const float step = frameTime * verticalSpeed;
  if (best > vertical + step / 2)
    Hold(input, "w");
  else if (best < vertical - step / 2)
    Hold(input, "s");
  else
    Hold(input, nullptr);

  // Too late to dodge what is right in front: jump.
  if (hero->isTrick || hero->isFlashing) return;
  for (const Thing& thing : ahead) {
    if (thing.money || thing.arrival > kJumpSeconds) continue;
    if (Overlaps(bodyY - halfHeight, bodyY + halfHeight, thing.box.y,
                 thing.box.y + thing.box.height)) {
      input.KeyDown("space");
      _spaceDown = true;
      return;
    }
  }
}

}  // namespace vorn_app
