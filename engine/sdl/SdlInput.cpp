/*
 * Handle takes one SDL event at a time and passes it on to the Application or the InputTracker,
 * with positions first turned into renderer pixels. Controller buttons and axes are kept as a
 * pressed flag per controller and key in _padKeyOf, and only a change of that flag reaches
 * SetPadKey. SetPadKey counts the controllers holding each key, so that several controllers act as
 * one. Flags and counts must change together: unplugging gives back one controller's share, and
 * losing focus clears both.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
// Stick and trigger travel that counts as pushed, and the lesser one that lets go again, so a
// stick resting near the mark does not flicker.
constexpr int kAxisPressed = 16384;
constexpr int kAxisReleased = 9830;

// SDL names a key it does not know with an empty string, which Handle skips. The cast to unsigned
// char is needed because std::tolower is undefined for negative values, which bytes of non-ASCII
// names can be.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

SdlInput::~SdlInput() {
  for (auto& [id, controller] : _controllers) SDL_GameControllerClose(controller);
}

void SdlInput::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // The device index shifts as controllers come and go, so the map is keyed by the instance id,
  // which button, axis and removal events carry.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts how often a controller is opened. When this one is in the map already, the extra
  // opening is closed again and the first one stays.
  if (!_controllers.emplace(id, controller).second) SDL_GameControllerClose(controller);
}

void SdlInput::CloseController(SDL_JoystickID id, InputTracker& input) {
  // A controller pulled out while a button is held lets it go.
  for (auto key = _padKeyOf.begin(); key != _padKeyOf.end();) {
    if (key->first.first == id) {
      // Only keys this controller still holds are given back; another controller holding the same
      // key keeps it down.
      if (key->second) SetPadKey(key->first.second, false, input);
      key = _padKeyOf.erase(key);
    } else {
      ++key;
    }
  }
  if (const auto it = _controllers.find(id); it != _controllers.end()) {
    SDL_GameControllerClose(it->second);
    _controllers.erase(it);
  }
}

void SdlInput::SetPadKey(const std::string& key, bool down, InputTracker& input) {
  // With two controllers pressing "pad a", the count goes 0 to 1 (KeyDown), 1 to 2, 2 to 1, then 1
  // to 0 (KeyUp); the middle steps send nothing. A release at count 0 is ignored, so the count
  // cannot go negative.
  int& held = _padKeysHeld[key];
  if (down && held++ == 0) input.KeyDown(key);
  if (!down && held > 0 && --held == 0) input.KeyUp(key);
}

void SdlInput::Axis(const SDL_ControllerAxisEvent& motion, InputTracker& input) {
  const auto push = [&](const std::string& key, int travel) {
    bool& down = _padKeyOf[{motion.which, key}];
    // From rest, a travel of 16384 is not yet a push but 16385 is; the key then stays down until
    // the travel is 9830 or less.
    const bool now = down ? travel > kAxisReleased : travel > kAxisPressed;
    if (now != down) SetPadKey(key, now, input);
    down = now;
  };
  // Both directions of a stick axis are pushed with opposite signs, so a jump from full left to
  // full right releases one key and presses the other in a single event. As an int, -32768 can be
  // negated without overflow.
  const int value = motion.value;
  switch (motion.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      push("pad stick left", -value);
      push("pad stick right", value);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y grows downwards
      push("pad stick up", -value);
      push("pad stick down", value);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      push("pad lefttrigger", value);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      push("pad righttrigger", value);
      break;
    default:
      break;
  }
}

// For an 800x600 window with 1600x1200 output, window point (100, 50) becomes (200, 1100):
// doubled, then counted from the bottom. With no window the scale is 1.
Vec2 SdlInput::FromWindow(int x, int y) const {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(_renderer, &outW, &outH);
  if (_window) SDL_GetWindowSize(_window, &winW, &winH);
  // High-DPI windows have more renderer pixels than window units.
  const float sx = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1;
  const float sy = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(outH) - static_cast<float>(y) * sy};
}

// SDL gives touches as fractions of the window from its top left: (0.25, 0.25) on 1600x1200 output
// becomes (400, 900).
Vec2 SdlInput::FromTouch(float x, float y) const {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(_renderer, &outW, &outH);
  return {x * static_cast<float>(outW), (1 - y) * static_cast<float>(outH)};
}

// Gives the lowest free id above the mouse's, so with 1 and 3 in use a new finger gets 2. Without
// `allocate` an unknown finger gives -1, and Handle drops its motion or lift.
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
          _mouseHeld = false;  // NotifyFocus lifts every finger, button and key
          _padKeysHeld.clear();
          _padKeyOf.clear();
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
        // Ended is sent only when this button's Began was, and not after a loss of focus has
        // cleared the flag.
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
        // The id is freed only after the touch has ended, so the next finger can take it.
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
    case SDL_CONTROLLERDEVICEADDED:
      // In an added event `which` is a device index, but in a removed event it is an instance id,
      // hence the different parameters of the two methods.
      OpenController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(event.cdevice.which, input);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name = SDL_GameControllerGetStringForButton(
              static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
        const std::string key = std::string("pad ") + name;
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        bool& wasDown = _padKeyOf[{event.cbutton.which, key}];
        // A button released after a loss of focus finds its flag cleared, so no second release is
        // sent.
        if (down != wasDown) SetPadKey(key, down, input);
        wasDown = down;
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      Axis(event.caxis, input);
      break;
    case SDL_TEXTINPUT:  // typed characters for input fields, already composed by the platform
      input.Text(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace engine
