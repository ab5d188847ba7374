// The input of a scripted headless run: timed touches, keys and clicks on UI elements, read from
// a text file (one event a line; the format is in README.md) and fed to the headless back end.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/RectTransform.h"

namespace vorn_app {

// A malformed script; the message names the file and the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptEvent {
  enum class Kind { TouchBegan, TouchMoved, TouchEnded, KeyDown, KeyUp, Click, Type };

  long long frame = 1;  // frames count from 1
  Kind kind = Kind::KeyDown;
  int finger = 0;
  engine::Vec2 at;           // fractions of the screen, origin bottom left
  bool hasPosition = false;  // a touch end may leave it out: the finger's last position
  std::string name;          // a key name, the object name of a UI element, or typed text
  int line = 0;              // in the script file
};

std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& fileName);
std::vector<ScriptEvent> ReadInputScript(const std::filesystem::path& file);

// A point given as fractions of the screen (origin bottom left), in screen pixels.
engine::Vec2 ScreenPoint(engine::Application& app, engine::Vec2 fraction);

// The active UI element of that name (the last one in creation order when several share it).
engine::RectTransform* FindUIElement(engine::Application& app, const std::string& name);

// Queues every event at its frame. A click presses the pointer over the element's centre at its
// frame and releases it the next one; a click on a missing or hidden element logs a warning.
// Typed text goes to the focused input field, as a keyboard would send it.
void ScheduleInputScript(engine::HeadlessBackend& backend, const std::vector<ScriptEvent>& events);

}  // namespace vorn_app
