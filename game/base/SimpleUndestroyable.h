// Keeps its object alive across scene loads.
#pragma once

#include "engine/core/Component.h"

class SimpleUndestroyable : public engine::Component {
 public:
  void OnStart() override;
};
