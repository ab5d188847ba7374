// How colliders and bodies join the physics world (in OnEnable) and leave it (in OnDisable); the
// engine's own code and tests only.
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace engine::internal {

struct PhysicsWorldAccess {
  static void Register(PhysicsWorld& world, Collider2D& collider) { world.Register(collider); }
  static void Unregister(PhysicsWorld& world, Collider2D& collider) { world.Unregister(collider); }
  static void Register(PhysicsWorld& world, Rigidbody2D& body) { world.Register(body); }
  static void Unregister(PhysicsWorld& world, Rigidbody2D& body) { world.Unregister(body); }
};

}  // namespace engine::internal
