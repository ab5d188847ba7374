/*
 * Forwards haptic requests to one process-wide back end while the switch is on. Back end and
 * switch share a State built on first use.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/RecordingHaptics.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<HapticsBackend> backend = std::make_unique<RecordingHaptics>();
  bool enabled = true;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

// Play and Backend dereference the pointer unchecked; Install refuses null before it gets here.
void Haptics::InstallBackend(std::unique_ptr<HapticsBackend> backend) {
  Current().backend = std::move(backend);
}

void Haptics::Reset() {
  Current() = State{};
}

HapticsBackend& Haptics::Backend() {
  return *Current().backend;
}

void Haptics::SetEnabled(bool enabled) {
  Current().enabled = enabled;
}

bool Haptics::IsEnabled() {
  return Current().enabled;
}

void Haptics::Play(HapticType type) {
  if (Current().enabled) Current().backend->Play(type);
}

}  // namespace engine
