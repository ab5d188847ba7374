// The money effect: the pickup pays the score, so the command only marks a short-lived effect
// that ends, and leaves the hero's list, like the others.
#pragma once

#include "game/run/track/Command.h"

class CommandChangeScore : public Command {
 public:
  using Command::Command;
};
