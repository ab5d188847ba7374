#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Collider2DAccess.h"
#include "engine/physics/internal/Rigidbody2DAccess.h"

namespace engine {

uint64_t PhysicsWorld::Key(int a, int b) {
  const auto low = static_cast<uint64_t>(std::min(a, b));
  const auto high = static_cast<uint64_t>(std::max(a, b));
  return low << 32 | high;
}

PhysicsWorld::Contact PhysicsWorld::MakeContact(Collider2D* x, Collider2D* y, uint64_t key,
                                                bool enter) {
  // The older object hears first, so the order does not depend on slot reuse.
  if (y->gameObject().creationIndex() < x->gameObject().creationIndex()) std::swap(x, y);
  return {x, y, key, enter};
}

void PhysicsWorld::Register(Collider2D& collider) {
  if (internal::Collider2DAccess::ProxyId(collider) != internal::Collider2DAccess::kNoProxy) return;
  int id;
  if (_freeIds.empty()) {
    id = static_cast<int>(_proxies.size());
    _proxies.emplace_back();
  } else {
    id = _freeIds.back();
    _freeIds.pop_back();
  }
  _proxies[id] = Proxy{};  // its shape and body are found in the next step
  _proxies[id].collider = &collider;
  internal::Collider2DAccess::SetProxyId(collider, id);
  _broadPhase.Insert(id);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
  const int id = internal::Collider2DAccess::ProxyId(collider);
  if (id == internal::Collider2DAccess::kNoProxy) return;
  // A destroyed collider's pairs end without a word; a disabled one's end with an exit.
  const bool silent = collider.IsBeingDestroyed();
  std::erase_if(_pairs, [&](const Pair& pair) {
    if (First(pair.key) != id && Second(pair.key) != id) return false;
    if (!silent && pair.announced) {
      const int otherId = First(pair.key) == id ? Second(pair.key) : First(pair.key);
      _contacts.push_back(MakeContact(&collider, _proxies[otherId].collider, pair.key, false));
    }
    return true;
  });
  _broadPhase.Remove(id);
  _proxies[id] = {};
  _freeIds.push_back(id);
  internal::Collider2DAccess::SetProxyId(collider, internal::Collider2DAccess::kNoProxy);
}

void PhysicsWorld::Register(Rigidbody2D& body) {
  if (std::find(_bodies.begin(), _bodies.end(), &body) != _bodies.end()) return;
  _bodies.push_back(&body);
  _bodyOwners.try_emplace(&body.gameObject(), &body);
  ++_bodiesVersion;
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
  std::erase(_bodies, &body);
  ++_bodiesVersion;
  auto owner = _bodyOwners.find(&body.gameObject());
  if (owner == _bodyOwners.end() || owner->second != &body) return;
  _bodyOwners.erase(owner);
  // Another body left on the same object takes over.
  for (Rigidbody2D* other : _bodies) {
    if (&other->gameObject() == &body.gameObject()) {
      _bodyOwners.emplace(&body.gameObject(), other);
      break;
    }
  }
}

void PhysicsWorld::Step() {
  IntegrateBodies(Time::deltaTime());
  FindContacts();
  Dispatch();
}

void PhysicsWorld::IntegrateBodies(float seconds) {
  // Paused: nothing moves, and forces wait for time to run again.
  if (seconds <= 0) return;
  for (Rigidbody2D* body : _bodies) internal::Rigidbody2DAccess::Integrate(*body, seconds, gravity);
}

void PhysicsWorld::FindBody(Proxy& proxy) {
  // Registered bodies are the enabled ones on active objects: look them up by owner instead of
  // scanning every ancestor's components.
  proxy.body = nullptr;
  for (const Transform* t = &proxy.collider->transform(); t && !proxy.body; t = t->parent())
    if (auto owner = _bodyOwners.find(&t->gameObject()); owner != _bodyOwners.end())
      proxy.body = owner->second;
  proxy.bodiesVersion = _bodiesVersion;
  proxy.hierarchyVersion = HierarchyVersion::Current();
}

void PhysicsWorld::FindContacts() {
  // A pair counts when at least one side has a body and the two bodies differ: the broad phase
  // groups proxies by body and leaves out the rest. The attached body is found again only after
  // bodies come or go or the object tree changes.
  const uint64_t hierarchyVersion = HierarchyVersion::Current();
  _broadPhase.Update([&](int id) {
    Proxy& proxy = _proxies[id];
    proxy.shape = proxy.collider->worldShape();
    if (proxy.bodiesVersion != _bodiesVersion || proxy.hierarchyVersion != hierarchyVersion)
      FindBody(proxy);
    return SweepAndPrune::Proxy{proxy.shape.Bounds(), proxy.body};
  });

  _found.clear();
  _broadPhase.ForEachOverlap([&](int a, int b) {
    if (Overlaps(_proxies[a].shape, _proxies[b].shape)) _found.push_back(Key(a, b));
  });
  std::sort(_found.begin(), _found.end());

  // Walk the old and the new sorted pair lists together: exits first, then enters.
  std::vector<Pair>& next = _nextPairs;
  std::vector<Contact>& enters = _enters;
  next.clear();
  enters.clear();
  size_t i = 0, j = 0;
  while (i < _pairs.size() || j < _found.size()) {
    if (j == _found.size() || (i < _pairs.size() && _pairs[i].key < _found[j])) {
      const Pair& ended = _pairs[i++];
      if (ended.announced)
        _contacts.push_back(MakeContact(_proxies[First(ended.key)].collider,
                                        _proxies[Second(ended.key)].collider, ended.key, false));
    } else if (i == _pairs.size() || _found[j] < _pairs[i].key) {
      const uint64_t key = _found[j++];
      next.push_back({key, false});
      enters.push_back(
          MakeContact(_proxies[First(key)].collider, _proxies[Second(key)].collider, key, true));
    } else {
      next.push_back(_pairs[i++]);
      ++j;
    }
  }
  _pairs.swap(next);
  _contacts.insert(_contacts.end(), enters.begin(), enters.end());
}

void PhysicsWorld::Dispatch() {
  // Handlers may disable, destroy or create colliders: every contact is checked again just
  // before it is delivered, and exits they cause join the end of this same queue.
  for (size_t i = 0; i < _contacts.size(); ++i) {
    const Contact contact = _contacts[i];
    Collider2D* a = contact.a.Get();
    Collider2D* b = contact.b.Get();
    if (!a || !b) continue;
    if (contact.enter) {
      auto pair = std::lower_bound(_pairs.begin(), _pairs.end(), Pair{contact.key, false});
      if (pair == _pairs.end() || pair->key != contact.key || pair->announced) continue;
      pair->announced = true;
    }
    Notify(*a, *b, contact.enter);
    a = contact.a.Get();
    b = contact.b.Get();
    if (a && b) Notify(*b, *a, contact.enter);
  }
  _contacts.clear();
}

void PhysicsWorld::Notify(Collider2D& self, Collider2D& other, bool enter) {
  // Handlers may add or remove components: those of the object as the contact began hear it.
  // Handlers never deliver contacts themselves, so one list serves every contact.
  const Ref<Collider2D> otherRef(&other);
  _receivers.clear();
  for (const auto& component : self.gameObject().components())
    _receivers.emplace_back(component.get());
  for (const Ref<Component>& receiver : _receivers) {
    Component* c = receiver.Get();
    Collider2D* o = otherRef.Get();
    if (!o) return;
    if (!c || !c->isActiveAndEnabled() || c->IsBeingDestroyed()) continue;
    if (enter) {
      c->OnTriggerEnter2D(*o);
    } else {
      c->OnTriggerExit2D(*o);
    }
  }
}

}  // namespace engine
