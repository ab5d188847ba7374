// The priority-ordered list under both event forms. Entries are in firing order: ascending
// priority, and among equal priorities the entry added last stands first.
#pragma once

#include "common/events/DuplicateKeyComparer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace com::veltorn::common::events {

template <typename T>
class PrirorityList {
 public:
  using Entry = std::pair<int, std::shared_ptr<T>>;

  PrirorityList(const PrirorityList&) = delete;
  PrirorityList& operator=(const PrirorityList&) = delete;

  // A new list of the entries in firing order; later changes do not reach it.
  std::vector<std::shared_ptr<T>> Values() const {
    std::vector<std::shared_ptr<T>> values;
    values.reserve(_listeners->size());
    for (const auto& entry : *_listeners) values.push_back(entry.second);
    return values;
  }
  int Count() const { return static_cast<int>(_listeners->size()); }

 protected:
  PrirorityList() : _listeners(std::make_shared<std::vector<Entry>>()) {}
  ~PrirorityList() = default;

  const std::vector<Entry>& Listeners() const { return *_listeners; }

  // A firing holds on to the list it started with; a change made meanwhile copies the list first,
  // so a firing never sees additions or removals and a fire costs no allocation.
  std::shared_ptr<const std::vector<Entry>> Snapshot() const { return _listeners; }

  void Add(std::shared_ptr<T> listener, int priority) {
    auto& entries = Writable();
    const auto at = std::partition_point(entries.begin(), entries.end(), [&](const Entry& entry) {
      return DuplicateKeyComparer<int>::Compare(entry.first, priority) < 0;
    });
    entries.emplace(at, priority, std::move(listener));
  }

  // Removes the first entry, in firing order, equal to `listener`; at most one.
  void Remove(const T& listener) {
    const auto& entries = *_listeners;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return *entry.second == listener; });
    if (found == entries.end()) return;
    const auto index = found - entries.begin();
    auto& writable = Writable();
    writable.erase(writable.begin() + index);
  }

  std::shared_ptr<T> Pop() {
    if (_listeners->empty()) throw std::logic_error("Pop on an empty listener list");
    auto& entries = Writable();
    auto first = std::move(entries.front().second);
    entries.erase(entries.begin());
    return first;
  }

  void Clear() { _listeners = std::make_shared<std::vector<Entry>>(); }

 private:
  std::vector<Entry>& Writable() {
    if (_listeners.use_count() > 1) _listeners = std::make_shared<std::vector<Entry>>(*_listeners);
    return *_listeners;
  }

  std::shared_ptr<std::vector<Entry>> _listeners;
};

}  // namespace com::veltorn::common::events
