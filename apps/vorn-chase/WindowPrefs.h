// The window's size, position and fullscreen state in the preference store, so the next session
// opens where the player left it.
#pragma once

#include "engine/sdl/SdlBackend.h"

namespace vorn_app {

class WindowPrefs {
 public:
  // The stored placement; the default 1280x720 centred window where nothing (or nonsense) is
  // stored, such as a size below the window's minimum.
  static engine::WindowPlacement Read();
  static void Write(const engine::WindowPlacement& placement);
};

}  // namespace vorn_app
