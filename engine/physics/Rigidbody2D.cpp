/*
 * Connects a body to the physics world and works out its motion. Enabling registers it and
 * disabling unregisters it. While it is registered, the world advances it through
 * Rigidbody2DAccess, which calls Integrate. AddForce either changes the velocity at once or adds
 * to _pendingForce, which the next Integrate uses up.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsWorldAccess.h"

namespace engine {

VORN_ENUM(RigidbodyType2D,
          {{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}});

VORN_TYPE(Rigidbody2D) {
  t.Base<Component>();
  t.Field("bodyType", &Rigidbody2D::bodyType);
  t.Field("gravityScale", &Rigidbody2D::gravityScale);
  t.Field("velocity", &Rigidbody2D::velocity);
  t.Field("angularVelocity", &Rigidbody2D::angularVelocity);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    velocity += force / kMass;
  } else {
    _pendingForce += force;
  }
}

void Rigidbody2D::OnEnable() {
  internal::PhysicsWorldAccess::Register(Application::Current().GetSystem<PhysicsWorld>(), *this);
}

void Rigidbody2D::OnDisable() {
  if (auto* world = Application::Current().FindSystem<PhysicsWorld>())
    internal::PhysicsWorldAccess::Unregister(*world, *this);
}

// Velocity is updated before position, so the move already uses the new speed: from rest, with
// gravity -9.81 and a 0.1 s step, y velocity becomes -0.981 and the body moves -0.0981.
void Rigidbody2D::Integrate(float seconds, Vec2 gravity) {
  if (bodyType == RigidbodyType2D::Dynamic)
    velocity += (gravity * gravityScale + _pendingForce / kMass) * seconds;
  // Cleared for kinematic bodies too, so a force left from before a switch of bodyType does not
  // act later.
  _pendingForce = {};
  Transform& t = transform();
  const Vec2 step = velocity * seconds;
  t.SetPosition(t.position() + Vec3(step.x, step.y, 0));
  if (angularVelocity != 0) t.SetRotation(t.rotation() + angularVelocity * seconds);
}

}  // namespace engine
