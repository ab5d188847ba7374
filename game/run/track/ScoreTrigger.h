// A reward zone, usually above a trickable obstacle: pays its score each time the hero's score
// collider passes through it.
#pragma once

#include "engine/core/Component.h"

class ScoreTrigger : public engine::Component {
 public:
  int _score = 0;

  // The trick whose upgrade doubles what score triggers pay.
  static constexpr int kSomersaultTrickId = 4;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
