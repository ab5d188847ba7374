/*
 * Keeps registered components in three kinds of list: all of them by slot, those with a per-frame
 * step by sequence, and per-type lists built on first request and sorted only when read. Removal
 * and disabling leave null gaps in the first two, so that positions hold while a loop walks them,
 * and Compact closes the gaps between loops. Which per-type lists a component belongs in is
 * remembered by its concrete type.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"

namespace engine {

void ComponentIndex::Add(Component& component) {
  HierarchyVersion::Changed();
  component._indexSlot = _all.size();
  component._sequence = _nextSequence++;
  _all.push_back(&component);
  for (List* list : ListsFor(component)) {
    if (!list->entries.empty() && !InOrder(*list->entries.back().component, component))
      list->sorted = false;
    list->entries.push_back({&component, list->cast(&component)});
  }
}

void ComponentIndex::Remove(Component& component) {
  HierarchyVersion::Changed();
  // The slot is checked against the pointer because an unregistered component has slot 0 by
  // default, which may be another's.
  if (component._indexSlot >= _all.size() || _all[component._indexSlot] != &component) return;
  _all[component._indexSlot] = nullptr;
  ++_removed;
  Dormant(component);
  for (List* list : ListsFor(component)) {
    auto& entries = list->entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.component == &component; });
    if (it != entries.end()) entries.erase(it);
  }
}

size_t ComponentIndex::UpdaterAfter(unsigned long long sequence) const {
  return static_cast<size_t>(
      std::upper_bound(_updaters.begin(), _updaters.end(), sequence,
                       [](unsigned long long s, const Updater& u) { return s < u.sequence; }) -
      _updaters.begin());
}

void ComponentIndex::Live(Component& component) {
  if (_withoutUpdate.contains(&typeid(component))) return;
  auto at = std::lower_bound(_updaters.begin(), _updaters.end(), component._sequence,
                             [](const Updater& u, unsigned long long s) { return u.sequence < s; });
  // Filling its own gap shifts nothing, so it does not count as a join and a running loop keeps
  // its index.
  if (at != _updaters.end() && at->sequence == component._sequence) {
    if (!at->component) --_updaterGaps;
    at->component = &component;  // back in the place it left
    return;
  }
  _updaters.insert(at, {component._sequence, &component});
  // Tells RunUpdateSteps that entries have shifted and its index must be looked up again.
  ++_updaterJoins;
}

void ComponentIndex::Dormant(Component& component) {
  auto at = std::lower_bound(_updaters.begin(), _updaters.end(), component._sequence,
                             [](const Updater& u, unsigned long long s) { return u.sequence < s; });
  // A null component here means it is dormant already, so a second call does not count the gap
  // twice.
  if (at == _updaters.end() || at->component != &component) return;
  at->component = nullptr;
  ++_updaterGaps;
}

void ComponentIndex::HasNoUpdateStep(Component& component) {
  _withoutUpdate.insert(&typeid(component));
  // Other components of the type leave one by one, as the base OnUpdate runs for each.
  Dormant(component);
}

void ComponentIndex::SceneChanged() {
  // Only marks the lists; the sort waits for the next ListOf.
  for (auto& [type, list] : _lists) list->sorted = false;
}

void ComponentIndex::Compact() {
  // Gaps cost the loops little; closing them walks every entry, so it waits until they are many.
  if (_updaterGaps > 0 && _updaterGaps * kGapsPerCompaction >= _updaters.size()) {
    std::erase_if(_updaters, [](const Updater& u) { return !u.component; });
    _updaterGaps = 0;
  }
  if (_removed == 0 || _removed * kGapsPerCompaction < _all.size()) return;
  std::erase(_all, nullptr);
  // Erasing keeps the order but moves entries down, so each slot is rewritten; Remove relies on
  // it.
  for (size_t i = 0; i < _all.size(); ++i) _all[i]->_indexSlot = i;
  _removed = 0;
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::ListOf(const std::type_info& wanted,
                                                                 Cast cast) {
  auto found = _lists.find(&wanted);
  if (found == _lists.end()) {
    // The first request for a type scans every component; after that Add and Remove keep the list
    // up to date.
    auto list = std::make_unique<List>();
    list->cast = cast;
    for (Component* c : _all)
      if (void* typed = c ? cast(c) : nullptr) list->entries.push_back({c, typed});
    list->sorted = false;
    found = _lists.emplace(&wanted, std::move(list)).first;
    _membership.clear();  // every concrete type has one more list to be checked against
  }
  List& list = *found->second;
  if (!list.sorted) Sort(list);
  return list.entries;
}

const std::vector<ComponentIndex::List*>& ComponentIndex::ListsFor(Component& component) {
  auto [it, added] = _membership.try_emplace(&typeid(component));
  if (added)
    for (auto& [type, list] : _lists)
      if (list->cast(&component)) it->second.push_back(list.get());
  return it->second;
}

// Scene order: the persistent scene's objects first, then by creation; on one object the
// components keep the order they were added in, which registration order already gives.
bool ComponentIndex::InOrder(const Component& earlier, const Component& later) const {
  const GameObject& a = earlier.gameObject();
  const GameObject& b = later.gameObject();
  const bool aLater = &a.scene() != _persistent, bLater = &b.scene() != _persistent;
  if (aLater != bLater) return bLater;
  return a.creationIndex() <= b.creationIndex();
}

void ComponentIndex::Sort(List& list) const {
  std::stable_sort(list.entries.begin(), list.entries.end(), [&](const Entry& a, const Entry& b) {
    // InOrder is also true for equals, and a sort needs a strict order, so the arguments are
    // swapped and the result negated: two components of one object give false both ways and keep
    // their order.
    return !InOrder(*b.component, *a.component);
  });
  list.sorted = true;
}

}  // namespace engine
