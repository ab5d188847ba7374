// A small player for soak runs and benchmarks: each frame it looks at the road ahead as a player
// would (obstacles and bullets on the hero's way, money and power-ups, how fast things come) and
// answers with keys: W/S to change line, space to jump over what it cannot dodge in time. It
// presses play on the menu and replay when a run is over, so a soak run goes on.
#pragma once

#include <map>

#include "engine/core/Application.h"
#include "engine/headless/HeadlessBackend.h"

namespace vorn_app {

class AutoplayBot {
 public:
  // Queues the bot's look at the world before the input step of every frame from now on.
  void Attach(engine::HeadlessBackend& backend);
  // One decision: reads the world after the last frame and presses or releases keys.
  void Play(engine::Application& app, engine::InputTracker& input);

 private:
  void Hold(engine::InputTracker& input, const char* key);
  // Clicks the play or replay button when one is on screen; true while it does.
  bool PressStartButton(engine::Application& app, engine::InputTracker& input);

  const char* _held = nullptr;  // the steering key held down, if any
  bool _spaceDown = false;
  bool _pointerDown = false;
  engine::Vec2 _pointerAt;
  // Last seen x of each thing on the road, by creation index, to measure how fast it comes.
  std::map<unsigned long long, float> _lastX;
};

}  // namespace vorn_app
