#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ComponentIndex::Add(Component& component) {
  component._indexSlot = _all.size();
  _all.push_back(&component);
  for (List* list : ListsFor(component)) {
    if (!list->entries.empty() && !InOrder(*list->entries.back().component, component))
      list->sorted = false;
    list->entries.push_back({&component, list->cast(&component)});
  }
}

void ComponentIndex::Remove(Component& component) {
  if (component._indexSlot >= _all.size() || _all[component._indexSlot] != &component) return;
  _all[component._indexSlot] = nullptr;
  ++_removed;
  for (List* list : ListsFor(component)) {
    auto& entries = list->entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.component == &component; });
    if (it != entries.end()) entries.erase(it);
  }
}

void ComponentIndex::SceneChanged() {
  for (auto& [type, list] : _lists) list->sorted = false;
}

void ComponentIndex::Compact() {
  if (_removed == 0) return;
  std::erase(_all, nullptr);
  for (size_t i = 0; i < _all.size(); ++i) _all[i]->_indexSlot = i;
  _removed = 0;
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::ListOf(const std::type_info& wanted,
                                                                 Cast cast) {
  auto found = _lists.find(&wanted);
  if (found == _lists.end()) {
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
    return !InOrder(*b.component, *a.component);
  });
  list.sorted = true;
}

}  // namespace engine
