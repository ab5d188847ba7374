// Haptic feedback for game code, behind one process-wide on/off switch. The default back end
// records, so tests need no set-up; the desktop application installs the rumble back end.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/platform/HapticsBackend.h"

namespace engine {

class Haptics {
 public:
  template <typename T>
  static T& Install(std::unique_ptr<T> backend) {
    if (!backend) throw std::invalid_argument("Haptics::Install needs a back end");
    T& installed = *backend;
    InstallBackend(std::move(backend));
    return installed;
  }
  // A fresh recording back end, haptics enabled.
  static void Reset();
  static HapticsBackend& Backend();

  // A disabled switch plays nothing; it lasts for the process and is not stored.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  static void Play(HapticType type);

 private:
  static void InstallBackend(std::unique_ptr<HapticsBackend> backend);
};

}  // namespace engine
