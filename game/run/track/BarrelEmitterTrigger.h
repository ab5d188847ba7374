// A zone on the track: the hero running into it makes the van drop a barrel at once.
#pragma once

#include "engine/core/Component.h"

class BarrelEmitterTrigger : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
