// The shawarma run: invulnerable, faster, with the bonus magnet on, until the time runs out.
#pragma once

#include "game/run/track/Command.h"

class CommandFlash : public Command {
 public:
  using Command::Command;

  void Process() override;
  // A run that ends during a trick leaves the trick's speed alone.
  void Undo() override;
};
