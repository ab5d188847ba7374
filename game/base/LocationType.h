// The three city locations of the chase. Their names double as resource folder names and log text.
#pragma once

#include <string_view>

enum class LocationType : int {
  Center = 0,
  Harbor = 1,
  Ghetto = 2,
};

inline constexpr int kLocationCount = 3;

std::string_view ToString(LocationType location);
