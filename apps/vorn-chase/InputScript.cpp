/*
 * Reads a script into a list of events and turns each event into a callback on the headless back
 * end. ParseInputScript cuts the text into lines and gives each its own LineReader, which takes
 * the words from left to right while ParseEvent decides what to ask for next. A mistake throws
 * ScriptError during parsing, before any event is queued. Screen positions and UI elements are
 * resolved only when a callback runs, since both depend on the state of the game at that frame.
 */
#include "apps/vorn-chase/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace vorn_app {
namespace {

using Kind = ScriptEvent::Kind;

// The largest whole number a double holds exactly, 2^53: far beyond any run (4.7 million years
// of frames), and every frame up to it reads exactly.
constexpr long long kLastFrame = 9'007'199'254'740'992;

const std::map<std::string, Kind, std::less<>>& EventNames() {
  static const std::map<std::string, Kind, std::less<>> names{{"touch-began", Kind::TouchBegan},
                                                              {"touch-moved", Kind::TouchMoved},
                                                              {"touch-ended", Kind::TouchEnded},
                                                              {"key-down", Kind::KeyDown},
                                                              {"key-up", Kind::KeyUp},
                                                              {"click", Kind::Click},
                                                              {"type", Kind::Type}};
  return names;
}

// Reads one line from left to right; each call takes up where the last one stopped. It keeps a
// reference to the file name, so that string must outlive the reader.
class LineReader {
 public:
  LineReader(const std::string& line, const std::string& fileName, int number)
      : _words(line), _fileName(fileName), _number(number) {}

  [[noreturn]] void Fail(const std::string& message) const {
    throw ScriptError(fmt::format("{}:{}: {}", _fileName, _number, message));
  }

  std::string Word(const char* what) {
    std::string word;
    if (!(_words >> word)) Fail(fmt::format("expected {}", what));
    return word;
  }

  // Skipping the blanks first makes trailing spaces count as the end. It takes no word, so it can
  // be asked more than once.
  bool AtEnd() {
    _words >> std::ws;
    return _words.eof();
  }

  // Keeps the spaces inside, so "click Play Button" names "Play Button". Blanks at both ends go,
  // including the carriage return of a Windows line ending.
  std::string Rest(const char* what) {
    std::string rest;
    std::getline(_words >> std::ws, rest);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    if (rest.empty()) Fail(fmt::format("expected {}", what));
    return rest;
  }

  double Number(const std::string& word, const char* what) const {
    size_t used = 0;
    double value = 0;
    try {
      // std::stod stops at the first character it cannot use, so "12x" gives 12 with used = 2;
      // comparing used with the word's length refuses it. A throw leaves used at 0, which never
      // matches a word that has characters. Infinity and NaN parse, and are refused by the finite
      // check.
      value = std::stod(word, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != word.size() || !std::isfinite(value))
      Fail(fmt::format("expected {}, found '{}'", what, word));
    return value;
  }

  // A frame number (1 is the first frame) or seconds of the fixed step written as "2.5s".
  long long When() {
    const std::string word = Word("a frame number or a time like 2.5s");
    // A lone "s" has no digits before the suffix, so it goes on to the frame branch and is refused
    // there.
    if (word.size() > 1 && word.back() == 's') {
      const double seconds = Number(word.substr(0, word.size() - 1), "a time in seconds");
      if (seconds < 0) Fail("a time cannot be negative");
      // At 60 steps a second "2.5s" becomes frame 150. "0s" rounds to 0 and is raised to 1, the
      // first frame.
      return std::max(1LL, CheckedFrame(std::round(seconds / engine::kFixedStepSeconds), word));
    }
    const double frame = Number(word, "a frame number");
    if (frame < 1 || frame != std::floor(frame)) Fail("frames are whole numbers from 1");
    return CheckedFrame(frame, word);
  }

  float Fraction(const char* what) {
    const double value = Number(Word(what), what);
    // Both ends are allowed: 0 and 1 are the edges of the screen.
    if (value < 0 || value > 1) Fail(fmt::format("{} must lie in 0..1", what));
    return static_cast<float>(value);
  }

  int Finger() {
    const double value = Number(Word("a finger number"), "a finger number");
    // The range is checked on the double, because converting one that does not fit an int is
    // undefined.
    if (value < 0 || value != std::floor(value) || value > std::numeric_limits<int>::max())
      Fail(fmt::format("fingers are whole numbers from 0 to {}", std::numeric_limits<int>::max()));
    return static_cast<int>(value);
  }

 private:
  // A whole frame number, refused past the last frame before it is converted.
  long long CheckedFrame(double frame, const std::string& word) const {
    // 2^53 itself passes. Anything larger must stop here, as a double beyond the range of long
    // long has no defined conversion.
    if (frame > kLastFrame) Fail(fmt::format("'{}' is past the last frame, {}", word, kLastFrame));
    return static_cast<long long>(frame);
  }

  std::istringstream _words;
  const std::string& _fileName;
  int _number;
};

ScriptEvent ParseEvent(LineReader& reader) {
  ScriptEvent event;
  event.frame = reader.When();
  const std::string kindName = reader.Word("an event");
  const auto kind = EventNames().find(kindName);
  if (kind == EventNames().end()) reader.Fail(fmt::format("unknown event '{}'", kindName));
  event.kind = kind->second;
  switch (event.kind) {
    case Kind::TouchBegan:
    case Kind::TouchMoved:
    case Kind::TouchEnded:
      event.finger = reader.Finger();
      // A touch that begins or moves must give a position. For a touch end AtEnd decides:
      // "touch-ended 0" leaves it out, while "touch-ended 0 0.5" promises one and then fails for
      // want of y.
      event.hasPosition = event.kind != Kind::TouchEnded || !reader.AtEnd();
      if (event.hasPosition) {
        event.at.x = reader.Fraction("x (a fraction of the screen width)");
        event.at.y = reader.Fraction("y (a fraction of the screen height)");
      }
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      event.name = reader.Word("a key name");
      break;
    case Kind::Click:
      event.name = reader.Rest("the object name of a UI element");
      // Click and type return early because Rest has already taken the whole line; the other
      // events still have to pass the check for leftover text.
      return event;
    case Kind::Type:
      event.name = reader.Rest("the text to type");
      return event;
  }
  if (!reader.AtEnd()) reader.Fail("unexpected text after the event");
  return event;
}

// The callbacks run long after this returns, so they copy the event or its name and share
// ownership of the finger map. The click callback holds the back end by reference, which therefore
// has to outlive its queue.
void Schedule(engine::HeadlessBackend& backend, const ScriptEvent& event,
              const std::shared_ptr<std::map<int, engine::Vec2>>& fingers) {
  switch (event.kind) {
    case Kind::TouchBegan:
    case Kind::TouchMoved:
    case Kind::TouchEnded:
      backend.At(event.frame,
                 [event, fingers](engine::Application& app, engine::InputTracker& input) {
                   // The map keeps each finger's last point in pixels, and an end without a
                   // position reuses it. A finger not seen before gets a fresh entry here.
                   engine::Vec2& last = (*fingers)[event.finger];
                   if (event.hasPosition) last = ScreenPoint(app, event.at);
                   if (event.kind == Kind::TouchBegan) input.TouchBegan(event.finger, last);
                   if (event.kind == Kind::TouchMoved) input.TouchMoved(event.finger, last);
                   if (event.kind == Kind::TouchEnded) input.TouchEnded(event.finger, last);
                 });
      break;
    case Kind::KeyDown:
      backend.At(event.frame,
                 [key = event.name](engine::Application&, engine::InputTracker& input) {
                   input.KeyDown(key);
                 });
      break;
    case Kind::KeyUp:
      backend.At(event.frame,
                 [key = event.name](engine::Application&, engine::InputTracker& input) {
                   input.KeyUp(key);
                 });
      break;
    case Kind::Type:
      backend.At(event.frame,
                 [text = event.name](engine::Application&, engine::InputTracker& input) {
                   input.Text(text);
                 });
      break;
    case Kind::Click:
      backend.At(
          event.frame, [&backend, event](engine::Application& app, engine::InputTracker& input) {
            // Looked up when the click is due and not when it is queued, since the element may not
            // exist until then.
            engine::RectTransform* element = FindUIElement(app, event.name);
            if (!element) {
              engine::Log::Warningf("Script line {}: no active UI element named \"{}\" at frame {}",
                                    event.line, event.name, event.frame);
              return;
            }
            const engine::Vec2 centre = element->screenRect().center();
            input.PointerMoved(centre);
            input.PointerDown(centre);
            // The release uses the copied point, so it works even if the press moved, hid or
            // destroyed the element.
            backend.Next([centre](engine::Application&, engine::InputTracker& next) {
              next.PointerUp(centre);
            });
          });
      break;
  }
}

}  // namespace

engine::Vec2 ScreenPoint(engine::Application& app, engine::Vec2 fraction) {
  const engine::Vec2 size = app.backend().ScreenSize();
  // On a 1920 x 1080 screen the fraction (0.5, 0.25) becomes the pixel (960, 270).
  return {fraction.x * size.x, fraction.y * size.y};
}

engine::RectTransform* FindUIElement(engine::Application& app, const std::string& name) {
  engine::RectTransform* found = nullptr;
  app.scenes().ForEachObject([&](engine::GameObject& object) {
    // Inactive and dying objects are passed over, and so is an object of that name without a
    // RectTransform. A later match replaces an earlier one; without a match the result is null.
    if (object.name != name || !object.activeInHierarchy() || object.IsBeingDestroyed()) return;
    if (auto* rect = object.GetComponent<engine::RectTransform>()) found = rect;
  });
  return found;
}

std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& fileName) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Everything from the first '#' is dropped, even inside a name or typed text, so neither can
    // contain one.
    if (const size_t comment = line.find('#'); comment != std::string::npos) line.erase(comment);
    LineReader reader(line, fileName, number);
    // Blank and comment lines give no event but still count, so the numbers in messages match the
    // file.
    if (reader.AtEnd()) continue;
    events.push_back(ParseEvent(reader));
    events.back().line = number;
  }
  return events;
}

std::vector<ScriptEvent> ReadInputScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), file.string());
}

void ScheduleInputScript(engine::HeadlessBackend& backend, const std::vector<ScriptEvent>& events) {
  // One map for the whole script, so that a touch end finds the position set by an earlier event
  // of the same finger. The callbacks keep it alive.
  auto fingers = std::make_shared<std::map<int, engine::Vec2>>();
  for (const ScriptEvent& event : events) Schedule(backend, event, fingers);
}

}  // namespace vorn_app
