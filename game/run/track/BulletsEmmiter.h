// Releases one bullet at the gun's muzzle; the gun's "Fire" animation calls Launch at the shot.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/ObjectTemplate.h"

class BulletsEmmiter : public engine::Component {
 public:
  std::shared_ptr<engine::ObjectTemplate> Bullet;
  engine::Ref<engine::GameObject> Source;  // the muzzle

  void Launch();
};
