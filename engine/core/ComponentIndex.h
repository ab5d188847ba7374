// The components of one application: all of them in registration order; the live ones whose type
// has a per-frame step (the per-frame loop, which so skips inactive objects and types without
// one); and by each type that game code looks up, so a search for one type visits only that
// type's components instead of every component of every object. Engine internal: use World.h.
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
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

  // Registration order; removed components leave nullptr until Compact() closes the gaps.
  const std::vector<Component*>& all() const { return _all; }
  // Closes the gaps once they are at least one entry in kGapsPerCompaction.
  void Compact();

  // --- The per-frame loop ---
  struct Updater {
    unsigned long long sequence;  // registration order
    Component* component;         // nullptr: it left (until Compact)
  };
  // Live components whose type may have a per-frame step, in registration order.
  const std::vector<Updater>& updaters() const { return _updaters; }
  // Counts components joining the list; each join moves the later ones.
  unsigned long long updaterJoins() const { return _updaterJoins; }
  // The sequence the next registered component gets.
  unsigned long long nextSequence() const { return _nextSequence; }
  // The first updater registered after `sequence`.
  size_t UpdaterAfter(unsigned long long sequence) const;
  // A component went live, or stopped being live.
  void Live(Component& component);
  void Dormant(Component& component);
  // Its type turned out to have no per-frame step: no component of it is called again.
  void HasNoUpdateStep(Component& component);

 private:
  static constexpr size_t kGapsPerCompaction = 4;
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
  std::vector<Updater> _updaters;
  unsigned long long _nextSequence = 0;
  unsigned long long _updaterJoins = 0;
  size_t _removed = 0;                                                        // gaps in _all
  size_t _updaterGaps = 0;                                                    // gaps in _updaters
  std::unordered_set<const std::type_info*> _withoutUpdate;                   // concrete types
  std::unordered_map<const std::type_info*, std::unique_ptr<List>> _lists;    // by looked-up type
  std::unordered_map<const std::type_info*, std::vector<List*>> _membership;  // by concrete type
};

}  // namespace engine
