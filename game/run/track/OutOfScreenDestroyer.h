// Removes its object once it has scrolled off the left of the screen.
#pragma once

#include "engine/core/Component.h"

class OutOfScreenDestroyer : public engine::Component {
 public:
  float screenOffset = 0.3f;  // how far beyond the left edge, as a fraction of the screen width

  void OnUpdate() override;
};
