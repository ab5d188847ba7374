/*
 * Keeps the transform tree and converts between local and world values. Local values are the
 * stored truth; world values are a cache that setters mark stale down the subtree and that
 * UpdateWorld refills on demand from the parent. World setters work backwards, turning the wanted
 * world value into a local one.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/internal/GameObjectAccess.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegreesToRadians;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

const Transform::WorldValues& Transform::UpdateWorld() const {
  if (_parent) {
    // Refreshes stale ancestors first, so a fresh transform never sits under a stale one.
    // MarkWorldChanged relies on this when it stops early.
    const WorldValues& above = _parent->World();
    _world.scale = {above.scale.x * _localScale.x, above.scale.y * _localScale.y,
                    above.scale.z * _localScale.z};
    _world.rotation = above.rotation + _localRotation;
    // With a parent at (10, 0), turned 90 degrees and scaled by 2, local (1, 0) is scaled to (2,
    // 0), turned to (0, 2) and lands at (10, 2).
    _world.position = _parent->TransformPoint(_localPosition);
  } else {
    _world.position = _localPosition;
    _world.rotation = _localRotation;
    _world.scale = _localScale;
  }
  _world.trigKnown = false;
  _worldStale = false;
  return _world;
}

void Transform::MarkWorldChanged() {
  if (_worldStale) return;
  _worldStale = true;
  for (Transform* child : _children) child->MarkWorldChanged();
}

Vec2 Transform::Turned(Vec2 v) const {
  const WorldValues& world = World();
  // Sine and cosine are worked out once per refresh. `world` refers to _world itself, so the
  // values stored here are the ones read below.
  if (!world.trigKnown) {
    const float r = world.rotation * kDegreesToRadians;
    _world.cos = std::cos(r);
    _world.sin = std::sin(r);
    _world.trigKnown = true;
  }
  return {v.x * world.cos - v.y * world.sin, v.x * world.sin + v.y * world.cos};
}

// Undoes TransformPoint in reverse order: shift, turn back, then divide by scale. An axis scaled
// to 0 cannot be undone and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 origin = position();
  const Vec3 scale = lossyScale();
  const Vec2 unrotated = Rotate({world.x - origin.x, world.y - origin.y}, -rotation());
  return {scale.x != 0 ? unrotated.x / scale.x : 0, scale.y != 0 ? unrotated.y / scale.y : 0,
          world.z - origin.z};
}

void Transform::SetPosition(Vec3 world) {
  _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
  MarkWorldChanged();
}

void Transform::SetRotation(float worldDegrees) {
  _localRotation = _parent ? worldDegrees - _parent->rotation() : worldDegrees;
  MarkWorldChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // The active state and world values must be read before Detach, while the old parent still
  // counts.
  const bool wasActive = _gameObject.activeInHierarchy();
  const Vec3 world = position();
  const float worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  Detach();
  // Detach reports a change only if there was a parent, so this covers a root gaining one.
  HierarchyVersion::Changed();
  _parent = newParent;
  if (_parent) _parent->_children.push_back(this);
  MarkWorldChanged();
  internal::GameObjectAccess::ForgetActiveInHierarchy(_gameObject);
  if (worldPositionStays) {
    SetPosition(world);
    SetRotation(worldRotation);
    const Vec3 p = _parent ? _parent->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local 3. No new marking is needed, since
    // SetRotation left this transform stale and only the parent has been read since.
    _localScale = {p.x != 0 ? worldScale.x / p.x : 0, p.y != 0 ? worldScale.y / p.y : 0,
                   p.z != 0 ? worldScale.z / p.z : 0};
  }
  // Comes last, so whatever reacts to the change finds the new parent and final local values.
  internal::GameObjectAccess::OnHierarchyActiveChanged(_gameObject, wasActive);
}

void Transform::Detach() {
  if (!_parent) return;
  HierarchyVersion::Changed();
  std::erase(_parent->_children, this);
  _parent = nullptr;
}

// Each path part is matched against direct children only, and the first child of that name is
// taken without trying later ones. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto it = std::find_if(current->_children.begin(), current->_children.end(),
                                 [&](Transform* child) { return child->_gameObject.name == name; });
    if (it == current->_children.end()) return nullptr;
    current = *it;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts positions with this transform already taken out: moving A to 1 in A, B, C
  // gives B, A, C. Values out of range go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// A transform counts as a child of itself, which SetParent's cycle check can rely on.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
