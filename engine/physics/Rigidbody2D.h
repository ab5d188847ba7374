// A body that moves its object: dynamic bodies fall with gravity and take forces, kinematic ones
// only follow their velocity. Every body has mass 1, so a force is an acceleration. Having one on
// the object or an ancestor is what lets a collider make trigger contacts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace internal {
struct Rigidbody2DAccess;
}

enum class RigidbodyType2D { Dynamic, Kinematic };

// Force: a push over the next physics step (scaled by its frame time). Impulse: a velocity
// change at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  static constexpr float kMass = 1;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  Vec2 velocity;              // world units per second
  float angularVelocity = 0;  // degrees per second, counter-clockwise

  // Ignored by kinematic bodies.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct internal::Rigidbody2DAccess;
  void Integrate(float seconds, Vec2 gravity);

  Vec2 _pendingForce;
};

}  // namespace engine
