#include "engine/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

Vec2 SdlInput::FromWindow(int x, int y) const {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(_renderer, &outW, &outH);
  if (_window) SDL_GetWindowSize(_window, &winW, &winH);
  // High-DPI windows have more renderer pixels than window units.
  const float sx = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1;
  const float sy = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(outH) - static_cast<float>(y) * sy};
}

Vec2 SdlInput::FromTouch(float x, float y) const {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(_renderer, &outW, &outH);
  return {x * static_cast<float>(outW), (1 - y) * static_cast<float>(outH)};
}

int SdlInput::FingerId(SDL_FingerID finger, bool allocate) {
  if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
  if (!allocate) return -1;
  int id = kMouseFinger + 1;
  while (std::any_of(_fingers.begin(), _fingers.end(),
                     [id](const auto& entry) { return entry.second == id; }))
    ++id;
  _fingers.emplace(finger, id);
  return id;
}

void SdlInput::Handle(const SDL_Event& event, Application& app, InputTracker& input) {
  switch (event.type) {
    case SDL_QUIT:
      app.Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          app.NotifyFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          _mouseHeld = false;  // NotifyFocus lifts every finger and button
          app.NotifyFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          app.NotifyPause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          app.NotifyPause(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          app.Quit();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION: {
      const Vec2 at = FromWindow(event.motion.x, event.motion.y);
      input.PointerMoved(at);
      if (_mouseHeld) input.TouchMoved(kMouseFinger, at);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 at = FromWindow(event.button.x, event.button.y);
      const bool fromFinger = event.button.which == SDL_TOUCH_MOUSEID;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PointerDown(at);
        if (!fromFinger) input.TouchBegan(kMouseFinger, at);
        _mouseHeld = !fromFinger;
      } else {
        input.PointerUp(at);
        if (_mouseHeld) input.TouchEnded(kMouseFinger, at);
        _mouseHeld = false;
      }
      break;
    }
    case SDL_FINGERDOWN:
      input.TouchBegan(FingerId(event.tfinger.fingerId, true),
                       FromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (const int id = FingerId(event.tfinger.fingerId, false); id >= 0)
        input.TouchMoved(id, FromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (const int id = FingerId(event.tfinger.fingerId, false); id >= 0) {
        input.TouchEnded(id, FromTouch(event.tfinger.x, event.tfinger.y));
        _fingers.erase(event.tfinger.fingerId);
      }
      break;
    case SDL_KEYDOWN:
      if (const std::string key = KeyName(event.key.keysym.sym); !event.key.repeat && !key.empty())
        input.KeyDown(key);
      break;
    case SDL_KEYUP:
      if (const std::string key = KeyName(event.key.keysym.sym); !key.empty()) input.KeyUp(key);
      break;
    case SDL_TEXTINPUT:  // typed characters for input fields, already composed by the platform
      input.Text(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace engine
