// A timed bonus effect on the hero, built from its BonusCombination asset. The hero owns the
// running commands, ticks them each frame and drops one when its Undo raises OnUndo.
#pragma once

#include <memory>

#include "common/flags/GenericFlag.h"
#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"
#include "game/run/track/BonusCombination.h"

// Commands are always shared-owned (BonusEffects::GetCommand makes them so); views that show
// one keep it alive through shared_from_this.
class Command : public std::enable_shared_from_this<Command> {
 public:
  // Throws std::invalid_argument without an asset: a command has nothing to run on then.
  explicit Command(std::shared_ptr<const BonusCombination> comboAsset);
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  float Duration = 0;  // seconds
  // Seconds left; counts down in Tick.
  com::veltorn::common::flags::GenericFlag<float> TimeStay{"TimeStay", 0};
  engine::Delegate<> OnUndo;
  std::shared_ptr<const engine::Sprite> Img;  // the bonus that started the effect
  bool UndoOnCrash = false;
  std::shared_ptr<const BonusCombination> asset;

  virtual void Process() {}
  virtual void Undo() { OnUndo.Invoke(); }
  // Once a frame while running: listeners of TimeStay hear the new value before Undo runs.
  void Tick();
};
