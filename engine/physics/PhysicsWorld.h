// The 2D physics of one application, stepped in the physics phase of each frame: rigid bodies
// move by scaled time, then overlapping collider pairs report OnTriggerEnter2D / OnTriggerExit2D
// to every live component of both objects.
//
// A pair counts while both colliders are registered (enabled on an active object), their shapes
// overlap, and at least one has an attached rigid body; colliders of the same body never pair.
// Disabling a collider or deactivating its object ends its pairs with an exit, delivered in the
// next physics step; destroying it ends them silently.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
namespace internal {
struct PhysicsWorldAccess;
}

class PhysicsWorld : public System {
 public:
  Vec2 gravity{0, -9.81f};  // world units per second squared

  FramePhase Phase() const override { return FramePhase::Physics; }
  void Step() override;

 private:
  friend struct internal::PhysicsWorldAccess;
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);

  struct Proxy {
    Collider2D* collider = nullptr;  // null: a free slot
    WorldShape shape;
    Rigidbody2D* body = nullptr;    // attached, as of the two versions below
    uint64_t bodiesVersion = 0;     // of _bodiesVersion
    uint64_t hierarchyVersion = 0;  // of engine::HierarchyVersion
  };
  struct Pair {
    uint64_t key;
    bool announced;  // the enter has been delivered
    bool operator<(const Pair& other) const { return key < other.key; }
  };
  struct Contact {
    Ref<Collider2D> a, b;
    uint64_t key;
    bool enter;
  };

  static uint64_t Key(int a, int b);
  static Contact MakeContact(Collider2D* x, Collider2D* y, uint64_t key, bool enter);
  static int First(uint64_t key) { return static_cast<int>(key >> 32); }
  static int Second(uint64_t key) { return static_cast<int>(key & 0xffffffffu); }
  void FindBody(Proxy& proxy);
  void IntegrateBodies(float seconds);
  void FindContacts();
  void Dispatch();
  void Notify(Collider2D& self, Collider2D& other, bool enter);

  std::vector<Proxy> _proxies;
  std::vector<int> _freeIds;
  SweepAndPrune _broadPhase;
  std::vector<Rigidbody2D*> _bodies;
  std::unordered_map<const GameObject*, Rigidbody2D*> _bodyOwners;  // first body of each object
  std::vector<Pair> _pairs;                                         // sorted by key
  std::vector<uint64_t> _found;            // this step's overlapping keys, reused
  std::vector<Pair> _nextPairs;            // reused
  std::vector<Contact> _enters;            // reused
  std::vector<Contact> _contacts;          // waiting for delivery, in order
  std::vector<Ref<Component>> _receivers;  // of the contact being delivered, reused
  uint64_t _bodiesVersion = 1;             // counts bodies registered and unregistered
};

}  // namespace engine
