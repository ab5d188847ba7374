/*
 * Gives each location its name as text and registers the same names with the type system.
 */
#include "game/base/LocationType.h"

#include "engine/meta/Type.h"

std::string_view ToString(LocationType location) {
  switch (location) {
    case LocationType::Center:
      return "Center";
    case LocationType::Harbor:
      return "Harbor";
    case LocationType::Ghetto:
      return "Ghetto";
  }
  // Reached by an integer cast that matches no case, such as 3.
  return "Unknown";
}

VORN_ENUM(LocationType, {{"Center", LocationType::Center},
                         {"Harbor", LocationType::Harbor},
                         {"Ghetto", LocationType::Ghetto}});
