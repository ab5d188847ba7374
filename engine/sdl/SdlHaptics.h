// Haptic feedback as game-controller rumble: each haptic type is a short pulse of its own
// strength. Without a controller that rumbles, the first request logs one warning.
#pragma once

#include <SDL.h>

#include "engine/platform/HapticsBackend.h"

namespace engine {

class SdlHaptics : public HapticsBackend {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Play(HapticType type) override;

 private:
  // The open controller, opening the first one plugged in when there is none.
  SDL_GameController* Controller();

  SDL_GameController* _controller = nullptr;
  bool _warned = false;
};

}  // namespace engine
