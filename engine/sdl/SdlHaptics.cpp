/*
 * Play looks up the pulse for the requested type, gets a live controller from Controller and
 * rumbles it. The open handle is kept between calls but checked at each one, so a controller
 * plugged in or swapped while the game runs is picked up by the next request.
 */
#include "engine/sdl/SdlHaptics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Pulse {
  Uint16 low, high;  // motor strengths, 0..65535
  Uint32 milliseconds;
};

Pulse PulseOf(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return {0x1800, 0x3000, 20};
    case HapticType::Success:
      return {0x4000, 0x8000, 80};
    case HapticType::Failure:
      return {0x9000, 0x6000, 160};
    case HapticType::LightImpact:
      return {0x3000, 0x3000, 30};
    case HapticType::MediumImpact:
      return {0x6000, 0x6000, 50};
    case HapticType::HeavyImpact:
      return {0xC000, 0xA000, 80};
  }
  return {0, 0, 0};
}

}  // namespace

SdlHaptics::SdlHaptics() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Warningf("Haptics: game controllers unavailable: {}", SDL_GetError());
}

SdlHaptics::~SdlHaptics() {
  // The handle belongs to the subsystem, so it is closed before that is shut down.
  if (_controller) SDL_GameControllerClose(_controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* SdlHaptics::Controller() {
  // A handle outlives the unplugging of its controller, so attachment is asked at each call; a
  // dead handle is closed before the search for another.
  if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
  if (_controller) SDL_GameControllerClose(_controller);
  _controller = nullptr;
  for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i)
    if (SDL_IsGameController(i)) _controller = SDL_GameControllerOpen(i);
  return _controller;
}

void SdlHaptics::Play(HapticType type) {
  const Pulse pulse = PulseOf(type);
  SDL_GameController* controller = Controller();
  if (controller &&
      SDL_GameControllerRumble(controller, pulse.low, pulse.high, pulse.milliseconds) == 0)
    return;
  if (!_warned)
    Log::Warningf("Haptics: {} not felt: no game controller that rumbles", HapticTypeName(type));
  // Not reset after a success, so later failures stay silent too.
  _warned = true;
}

}  // namespace engine
