// The components of one application, all of them in registration order (the per-frame loop) and
// by each type that game code looks up, so a search for one type visits only that type's
// components instead of every component of every object. Engine internal: use World.h.
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentCast.h"

namespace engine {

class Component;
class Scene;

class ComponentIndex {
 public:
  struct Entry {
    Component* component;
    void* typed;  // the same component as the looked-up type
  };

  explicit ComponentIndex(const Scene& persistent) : _persistent(&persistent) {}
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  void Add(Component& component);
  // Before the component is freed, while its object still owns it.
  void Remove(Component& component);
  // An object changed scene: lists are put back in scene order at their next look-up.
  void SceneChanged();

  // Every component of every scene that is a T (templates and those being destroyed included),
  // persistent scene first, then by object creation, then in the object's component order.
  template <typename T>
  const std::vector<Entry>& Of() {
    return ListOf(typeid(T), [](Component* c) -> void* { return ComponentCast<T>(c); });
  }

  // Registration order; removed components leave nullptr until Compact().
  const std::vector<Component*>& all() const { return _all; }
  void Compact();

 private:
  using Cast = void* (*)(Component*);
  struct List {
    Cast cast;
    std::vector<Entry> entries;
    bool sorted = true;
  };

  const std::vector<Entry>& ListOf(const std::type_info& wanted, Cast cast);
  // The lists a component of this concrete type belongs to.
  const std::vector<List*>& ListsFor(Component& component);
  bool InOrder(const Component& earlier, const Component& later) const;
  void Sort(List& list) const;

  const Scene* _persistent;
  std::vector<Component*> _all;
  size_t _removed = 0;
  std::unordered_map<const std::type_info*, std::unique_ptr<List>> _lists;    // by looked-up type
  std::unordered_map<const std::type_info*, std::vector<List*>> _membership;  // by concrete type
};

}  // namespace engine
