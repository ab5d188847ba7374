// The zone in which the hero can act on an obstacle or on the van: while the hero is inside, the
// nearest action object among this object and its parents is armed for his jump.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

class ObstacleActivationTrigger : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Arm(engine::Collider2D& other, bool state);
};
