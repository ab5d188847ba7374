/*
 * Exposes the shared collider fields by name and ties the collider's presence in the physics world
 * to being enabled.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/PhysicsWorldAccess.h"

namespace engine {

VORN_TYPE(Collider2D) {
  t.Base<Component>();
  t.Field("isTrigger", &Collider2D::isTrigger);
  t.Field("offset", &Collider2D::offset);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The search starts at the collider's own object, and a disabled or dying body does not stop it:
  // the walk goes on to the parents.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* body = dynamic_cast<Rigidbody2D*>(component.get());
          body && body->enabled() && !body->IsBeingDestroyed())
        return body;
  return nullptr;
}

void Collider2D::OnEnable() {
  internal::PhysicsWorldAccess::Register(Application::Current().GetSystem<PhysicsWorld>(), *this);
}

void Collider2D::OnDisable() {
  // The world may be absent here, which leaves nothing to unregister from. Otherwise Unregister
  // queues exits for announced pairs, unless the collider is being destroyed.
  if (auto* world = Application::Current().FindSystem<PhysicsWorld>())
    internal::PhysicsWorldAccess::Unregister(*world, *this);
}

}  // namespace engine
