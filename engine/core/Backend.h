// The outside world of one application: the clock, input, the screen and drawing. The headless
// back end (engine/headless) serves tests, CI and benchmarks; the SDL2 one (engine/sdl) the desktop.
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class Application;

class Backend {
 public:
  virtual ~Backend() = default;
  // Seconds of real time since the previous frame.
  virtual double NextRealStep() = 0;
  // Feeds this frame's events (input, focus, quit) into the application.
  virtual void PollEvents(Application& app, InputTracker& input) = 0;
  // Screen size in pixels.
  virtual Vec2 ScreenSize() const = 0;
  // Draws the frame from the drawing data of the scenes.
  virtual void Render(Application& app) = 0;
};

}  // namespace engine
