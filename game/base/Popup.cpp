/*
 * Moves an object along its own up axis each frame, caps its height and schedules its destruction
 * at start.
 */
#include "game/base/Popup.h"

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
  // The y axis turned by the rotation: at 0 degrees this is (0, 1), at 90 degrees (-1, 0).
  const engine::Vec3 up{-std::sin(radians), std::cos(radians), 0};
  transform().Translate(up * (Speed * engine::Time::deltaTime()));
  engine::Vec3 position = transform().position();
  // Only the height is capped, so a tilted popup goes on sliding sideways along the ceiling.
  if (position.y > Ceiling) {
    position.y = Ceiling;
    transform().SetPosition(position);
  }
}

VORN_TYPE(Popup) {
  t.Base<engine::Component>();
  t.Field("Speed", &Popup::Speed);
  t.Field("Ceiling", &Popup::Ceiling);
  t.Method("SetSpeed", &Popup::SetSpeed);
}
