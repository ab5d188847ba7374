// A growable list whose size is a reactive value ("FlaggedList size"): every change of the
// list sets SizeFlag to the element count, which fires only when the count really changed.
// Element writes go through Set(), so that the list sees them.
#pragma once

#include "common/flags/IntFlag.h"
#include "engine/meta/Describe.h"
#include "common/util/IFlaggedReadOnlyList.h"
#include "common/util/Presence.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace com::veltorn::common::save {
class SaveProcessor;
}

namespace com::veltorn::common::util {

template <typename T>
class FlaggedList : public IFlaggedReadOnlyList<T> {
 public:
  FlaggedList() = default;
  explicit FlaggedList(std::vector<T> items) : _items(std::move(items)) { SizeUpdate(); }

  flags::IntFlag& SizeFlag() const override { return _sizeFlag; }
  std::span<const T> ReadOnly() const override { return {_items.data(), _items.size()}; }
  int Size() const { return _sizeFlag.Value(); }
  bool IsReadOnly() const { return false; }

  void Add(T item) {
    _items.push_back(std::move(item));
    SizeUpdate();
  }
  template <std::ranges::input_range Range>
  void AddRange(const Range& items) {
    _items.insert(_items.end(), std::ranges::begin(items), std::ranges::end(items));
    SizeUpdate();
  }
  void Insert(int index, T item) {
    _items.insert(_items.begin() + Checked(index, _items.size() + 1), std::move(item));
    SizeUpdate();
  }
  void RemoveAt(int index) {
    _items.erase(_items.begin() + Checked(index, _items.size()));
    SizeUpdate();
  }
  void Clear() {
    _items.clear();
    SizeUpdate();
  }
  void Set(int index, T value) {
    _items[Checked(index, _items.size())] = std::move(value);
    SizeUpdate();
  }
  // Copies every element into `array` from `arrayIndex` on.
  void CopyTo(std::span<T> array, int arrayIndex) {
    if (arrayIndex < 0 || array.size() < static_cast<std::size_t>(arrayIndex) + _items.size()) {
      throw std::out_of_range("FlaggedList::CopyTo: the array is too small");
    }
    std::copy(_items.begin(), _items.end(), array.begin() + arrayIndex);
    SizeUpdate();
  }
  // Removes the first equal element; tells whether there was one.
  bool Remove(const T& item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return false;
    _items.erase(found);
    SizeUpdate();
    return true;
  }

  bool Contains(const T& item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
  }
  int IndexOf(const T& item) const {
    const auto found = std::find(_items.begin(), _items.end(), item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
  }

  // The present elements, in order; absent ones are left out.
  std::vector<T> Items() const {
    std::vector<T> present;
    std::copy_if(_items.begin(), _items.end(), std::back_inserter(present),
                 [](const T& item) { return IsPresent(item); });
    return present;
  }
  // Replaces the content without touching SizeFlag; OnDeserialize() brings it up to date.
  void SetItems(std::vector<T> items) { _items = std::move(items); }

  // Recounts after the serializer has loaded the list.
  void OnDeserialize() { _sizeFlag.Value(static_cast<int>(Items().size())); }
  void OnDeserialize(save::SaveProcessor&) { OnDeserialize(); }

 private:
  // `index` when it is below `limit`; throws otherwise.
  static std::size_t Checked(int index, std::size_t limit) {
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
      throw std::out_of_range("FlaggedList: index out of range");
    }
    return static_cast<std::size_t>(index);
  }
  void SizeUpdate() { _sizeFlag.Value(static_cast<int>(_items.size())); }

  std::vector<T> _items;
  // Mutable: the size flag is handed out for listening from a read-only list too.
  mutable flags::IntFlag _sizeFlag{"FlaggedList size", 0};
};

}  // namespace com::veltorn::common::util

template <typename T>
struct engine::meta::GenericListName<com::veltorn::common::util::FlaggedList<T>> {
  static constexpr const char* value = "FlaggedList";
};
