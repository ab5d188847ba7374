// A bonus on the road (money, shawarma, rage) inside its holder object: touching it pays its
// score and starts its effect on the hero; money that leaves uncollected counts as lost.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/base/BonusCommand.h"

class Bonus : public engine::Component {
 public:
  BonusCommand bType = BonusCommand::Money;
  std::shared_ptr<engine::ObjectTemplate> _popup;  // created where the bonus was picked up
  int Score = 0;                                   // before the hero's money multiplier
  // Destroying an uncollected money bonus then costs nothing (the road cleared for the fight).
  bool harmless = false;
  bool collected = false;

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  // The picture of the bonus, which becomes its command's Img.
  std::shared_ptr<const engine::Sprite> Sprite() const;
  // The bonus goes with its holder; a bonus placed without one goes alone.
  void DestroyWithHolder();
};
