/*
 * Turns a bonus type into an effect ready to run: the combination assets are listed, the first one
 * whose Command matches is picked, and the command class for that type is built over it. The new
 * command shares ownership of its asset, so the tuning lives as long as the effect does. A caller
 * must expect null.
 */
#include "game/run/track/BonusEffects.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/run/track/BonusCombination.h"
#include "game/run/track/CommandChangeScore.h"
#include "game/run/track/CommandFlash.h"
#include "game/run/track/CommandStrongman.h"

std::vector<std::shared_ptr<BonusCombination>> BonusEffects::Combos() {
  return engine::resources::LoadAll<BonusCombination>("Old/Combos");
}

std::shared_ptr<Command> BonusEffects::GetCommand(BonusCommand command) {
  const auto combos = Combos();
  engine::Log::Infof("GetCommand {}, combinations: {}", ToString(command), combos.size());
  // The first match wins: with two assets for one type, the later in the list is ignored.
  const auto found = std::find_if(combos.begin(), combos.end(), [command](const auto& combo) {
    return combo->Command == command;
  });
  if (found == combos.end()) {
    // Content without the effect's asset: the bonus still pays, it just starts nothing.
    engine::Log::Errorf("No bonus combination for {} under Old/Combos: the bonus starts no effect",
                        ToString(command));
    return nullptr;
  }
  const BonusCombination& combo = **found;
  engine::Log::Infof("Combination {}: duration {}, var {}, undo on crash {}",
                     ToString(combo.Command), combo.Duration, combo.Var, combo.undoOnCrash);
  return GetCommandByType(command, *found);
}

std::shared_ptr<Command> BonusEffects::GetCommandByType(
    BonusCommand command, std::shared_ptr<const BonusCombination> combo) {
  switch (command) {
    case BonusCommand::Money:
      return std::make_shared<CommandChangeScore>(std::move(combo));
    case BonusCommand::Rage:
      return std::make_shared<CommandStrongman>(std::move(combo));
    case BonusCommand::Speed:
      return std::make_shared<CommandFlash>(std::move(combo));
  }
  // Reached when the value matches no case; the caller gets null, just as for a missing asset.
  return nullptr;
}
