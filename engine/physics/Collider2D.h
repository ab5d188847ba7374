// Base of the 2D colliders: a shape on the object, offset from its origin, that takes part in
// trigger contacts while it is enabled on an active object (it joins the PhysicsWorld meanwhile).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody2D;
namespace internal {
struct Collider2DAccess;
}

class Collider2D : public Component {
 public:
  // Kept as scene data; the engine has no collision response, so every overlapping pair that
  // counts reports trigger contacts, solid or not.
  bool isTrigger = false;
  Vec2 offset;  // local units, from the object's origin

  // The first enabled rigid body on this object or its nearest ancestor that has one.
  Rigidbody2D* attachedRigidbody() const;
  // The shape where the transform puts it now: world position, lossy scale.
  virtual WorldShape worldShape() const = 0;
  Rect bounds() const { return worldShape().Bounds(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Where the shape sits in the world and how the transform scales it (both axes positive),
  // read with one look at the transform: the physics step asks for it every frame.
  struct Placement {
    Vec2 center;
    Vec2 scale;
  };
  Placement WorldPlacement() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    return {t.TransformPoint(Vec3(offset)).xy(), {std::abs(scale.x), std::abs(scale.y)}};
  }

 private:
  friend struct internal::Collider2DAccess;
  static constexpr int kNoProxy = -1;
  int _proxyId = kNoProxy;  // slot in the physics world while registered
};

}  // namespace engine
