// Pins an interface element to the world position it had when it started.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace com::veltorn::common::ui {

class LockedPosition : public engine::Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vec3 _position;
};

}  // namespace com::veltorn::common::ui
