// The kinds of haptic feedback the game asks for; a back end maps each to its own effect.
#pragma once

#include <string_view>

namespace engine {

enum class HapticType { Selection, Success, Failure, LightImpact, MediumImpact, HeavyImpact };

constexpr std::string_view HapticTypeName(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return "Selection";
    case HapticType::Success:
      return "Success";
    case HapticType::Failure:
      return "Failure";
    case HapticType::LightImpact:
      return "LightImpact";
    case HapticType::MediumImpact:
      return "MediumImpact";
    case HapticType::HeavyImpact:
      return "HeavyImpact";
  }
  return "Unknown";
}

}  // namespace engine
