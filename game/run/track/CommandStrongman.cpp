/*
 * Enlarges the hero's sprite and blocks crashes for the time of the rage, then reverts both.
 */
#include "game/run/track/CommandStrongman.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/run/hero/VornController.h"

CommandStrongman::CommandStrongman(std::shared_ptr<const BonusCombination> comboAsset)
    : Command(std::move(comboAsset)) {
  multiplyer = asset->Var;
}

void CommandStrongman::Process() {
  VornController* hero = VornController::Instance();
  if (!hero) return;
  hero->CanCrash = false;
  // Multiplies the current scale: a factor of 1.5 turns 1 into 1.5. Only the sprite's object is
  // scaled here.
  if (engine::GameObject* sprite = hero->VornSprite())
    sprite->transform().SetLocalScale(sprite->transform().localScale() * multiplyer);
}

void CommandStrongman::Undo() {
  if (VornController* hero = VornController::Instance()) {
    hero->CanCrash = true;
    if (engine::GameObject* sprite = hero->VornSprite())
      sprite->transform().SetLocalScale({1, 1, 1});
  }
  Command::Undo();
}
