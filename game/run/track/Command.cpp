/*
 * Keeps the time of a bonus effect: construction copies the tuning from the asset and fills the
 * countdown, which Tick then lowers until Undo is due.
 */
#include "game/run/track/Command.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"

Command::Command(std::shared_ptr<const BonusCombination> comboAsset)
    : asset(std::move(comboAsset)) {
  if (!asset) throw std::invalid_argument("A bonus command needs its combination asset");
  UndoOnCrash = asset->undoOnCrash;
  Duration = asset->Duration;
  TimeStay.SetState(Duration);
}

void Command::Tick() {
  TimeStay.SetState(TimeStay.State() - engine::Time::deltaTime());
  if (TimeStay.State() <= 0) Undo();
}
