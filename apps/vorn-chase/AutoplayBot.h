// A small player for soak runs and benchmarks: it watches the road ahead as a player would
// (obstacles, deadly ones, cars, pedestrians, bullets, coins and power-ups, how fast each comes),
// plans a short route over the three lines and answers with keys: W/S to change line, space to
// jump. It presses play on the menu and replay when a run is over, so a soak run goes on, and it
// plays the fights and dialogs at the loops' ends (MinigamePlayer). Its skill sets how late it
// answers the road and how often it steers wrong.
#pragma once

#include <deque>
#include <random>

#include "apps/vorn-chase/BotSkill.h"
#include "apps/vorn-chase/MinigamePlayer.h"
#include "apps/vorn-chase/RoadView.h"
#include "apps/vorn-chase/RoutePlanner.h"
#include "engine/core/Application.h"
#include "engine/headless/HeadlessBackend.h"

class VornController;

namespace vorn_app {

class AutoplayBot {
 public:
  // Frames between two plans; the route of the last plan is followed in between.
  static constexpr long long kPlanFrames = 3;

  // `seed` drives the wrong moves only, apart from the game's own draws.
  explicit AutoplayBot(BotSkill skill = BotSkill::Full(), unsigned long long seed = 1);

  // Queues the bot's look at the world before the input step of every frame from now on.
  void Attach(engine::HeadlessBackend& backend);
  // One decision: reads the world after the last frame and presses or releases keys.
  void Play(engine::Application& app, engine::InputTracker& input);

 private:
  void Hold(engine::InputTracker& input, const char* key);
  // Clicks the play or replay button when one is on screen; true while it does.
  bool PressStartButton(engine::Application& app, engine::InputTracker& input);
  HeroView LookAtHero(const VornController& hero, float now, float frameSeconds);
  // Takes the plans whose reaction time has passed; true when one asks for a jump now.
  bool TakeDuePlans(long long frame, float frameSeconds);
  void MaybeStartWrongMove(long long frame, float frameSeconds, const std::array<float, 3>& lines);

  struct Plan {
    long long due = 0;  // the frame the bot acts on it
    Route route;
    std::array<float, 3> lines{};
  };

  const char* _held = nullptr;  // the steering key held down, if any
  bool _spaceDown = false;
  bool _pointerDown = false;
  engine::Vec2 _pointerAt;
  MinigamePlayer _minigames;
  RoadView _road;
  RoutePlanner _planner;
  Route _route;     // the plan acted on
  Route _lastPlan;  // the newest plan, which may still wait for the reaction time
  long long _routeFrame = -kPlanFrames;
  long long _planFrame = -kPlanFrames;
  BotSkill _skill;
  std::deque<Plan> _pending;
  std::mt19937_64 _random;
  long long _wrongUntil = -1;  // frame up to which the bot heads for `_wrongTarget`
  float _wrongTarget = 0.5f;
  // Game time at which the bot's last jump left the road, and how long that jump lasts.
  float _jumpedAt = -1;
  float _jumpSeconds = 0;
};

}  // namespace vorn_app
