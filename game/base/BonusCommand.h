// The timed effects a bonus can start.
#pragma once

#include <string_view>

enum class BonusCommand : int {
  Money = 0,
  Rage = 1,
  Speed = 2,
};

// The value's name, "Unknown" for a value outside the enumeration.
std::string_view ToString(BonusCommand command);
