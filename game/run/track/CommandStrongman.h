// The rage effect: the hero grows by the asset's factor and cannot crash until it ends.
#pragma once

#include "game/run/track/Command.h"

class CommandStrongman : public Command {
 public:
  explicit CommandStrongman(std::shared_ptr<const BonusCombination> comboAsset);

  float multiplyer = 1;  // the hero's size factor

  void Process() override;
  // Back to (1, 1, 1), whatever the scale was before.
  void Undo() override;
};
