// Position, rotation and scale of a GameObject, local to its parent, and the parent/child tree.
// Rotation is in degrees about the z axis; z orders depth only and is not rotated.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : _gameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return _gameObject; }

  Vec3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkWorldChanged();
  }
  float localRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees) {
    _localRotation = degrees;
    MarkWorldChanged();
  }
  Vec3 localScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkWorldChanged();
  }

  Vec3 position() const { return World().position; }
  void SetPosition(Vec3 world);
  float rotation() const { return World().rotation; }
  void SetRotation(float worldDegrees);
  Vec3 lossyScale() const { return World().scale; }
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  // Local point of this transform to world space, and back.
  Vec3 TransformPoint(Vec3 local) const {
    const WorldValues& world = World();
    Vec2 v{local.x * world.scale.x, local.y * world.scale.y};
    if (world.rotation != 0) v = Turned(v);
    return {world.position.x + v.x, world.position.y + v.y, world.position.z + local.z};
  }
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return _parent; }
  // Keeps the world position by default; pass false to keep the local values instead.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(index); }
  // Finds a descendant by a slash-separated path of names ("Panel/Label").
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->childCount() - 1 : 0); }
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  // World values, worked out when first asked for after a change here or above.
  struct WorldValues {
    Vec3 position;
    float rotation = 0;
    Vec3 scale;
    float cos = 1, sin = 0;  // of the rotation, once a point is turned by it
    bool trigKnown = false;
  };
  // Inline so that reading fresh values costs a test, not a call that saves every register the
  // recompute needs.
  const WorldValues& World() const { return _worldStale ? UpdateWorld() : _world; }
  const WorldValues& UpdateWorld() const;
  // v turned by the world rotation.
  Vec2 Turned(Vec2 v) const;
  // Marks this subtree's world values stale. A stale transform's descendants are stale too,
  // so the walk stops at one that already is.
  void MarkWorldChanged();
  void Detach();

  GameObject& _gameObject;
  Vec3 _localPosition;
  float _localRotation = 0;
  Vec3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  mutable WorldValues _world;
  mutable bool _worldStale = true;
};

}  // namespace engine
