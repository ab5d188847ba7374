// The back end of tests, CI, benchmarks and --headless runs: a fixed real step, a screen of a set
// size, input from a script of timed events, and no drawing (drawing data is still built).
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

constexpr double kFixedStepSeconds = 1.0 / 60;

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Vec2 screenSize = {1280, 720}, double stepSeconds = kFixedStepSeconds)
      : _screenSize(screenSize), _step(stepSeconds) {}

  // Runs `event` at the input step of frame `frame` (frames count from 1).
  void At(long long frame, std::function<void(Application&, InputTracker&)> event);
  // Runs `event` at the input step of the next frame.
  void Next(std::function<void(Application&, InputTracker&)> event);
  long long frame() const { return _frame; }

  double NextRealStep() override { return _step; }
  // Frames of another length from the next one on, as a loaded window's frames vary.
  void SetStep(double seconds) { _step = seconds; }
  void PollEvents(Application& app, InputTracker& input) override;
  Vec2 ScreenSize() const override { return _screenSize; }
  void SetScreenSize(Vec2 size) { _screenSize = size; }
  void Render(Application&) override { ++_rendered; }
  long long renderedFrames() const { return _rendered; }

 private:
  Vec2 _screenSize;
  double _step;
  long long _frame = 0;
  long long _rendered = 0;
  std::multimap<long long, std::function<void(Application&, InputTracker&)>> _events;
};

}  // namespace engine
