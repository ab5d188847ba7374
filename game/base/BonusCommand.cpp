/*
 * Turns a bonus kind into its name and registers the same names with the type system.
 */
#include "game/base/BonusCommand.h"

#include "engine/meta/Type.h"

std::string_view ToString(BonusCommand command) {
  switch (command) {
    case BonusCommand::Money:
      return "Money";
    case BonusCommand::Rage:
      return "Rage";
    case BonusCommand::Speed:
      return "Speed";
  }
  // Reached by an integer cast that matches no case, such as 3.
  return "Unknown";
}

VORN_ENUM(BonusCommand, {{"Money", BonusCommand::Money},
                         {"Rage", BonusCommand::Rage},
                         {"Speed", BonusCommand::Speed}});
