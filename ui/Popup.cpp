/*
 * Moves a popup along its own up direction every frame and destroys it a fixed time after its
 * start.
 */
#include "ui/Popup.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"

void Popup::OnStart() {
  engine::Destroy(gameObject(), kLifetimeSeconds);
}

void Popup::OnUpdate() {
  const float radians = transform().rotation() * std::numbers::pi_v<float> / 180;
  // A rotation of 0 degrees gives (0, 1), straight up; 90 degrees gives (-1, 0), to the left.
  const engine::Vec3 up{-std::sin(radians), std::cos(radians), 0};
  transform().Translate(up * (Speed * engine::Time::deltaTime()));
}

VORN_TYPE(Popup) {
  t.Base<engine::Component>();
  t.Field("Speed", &Popup::Speed);
  t.Method("SetSpeed", &Popup::SetSpeed);
}
