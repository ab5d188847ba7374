// Puts one list of a frame's items in draw order: sorting layer, sorting order, creation, then
// the order they were added in. It remembers the last list's keys and order, so that a frame whose
// items come with the same keys again (nothing added, culled or re-sorted) is put in that order
// again without sorting.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class DrawOrder {
 public:
  void Sort(std::vector<DrawItem>& items);

 private:
  struct Key {
    int sortingLayer;
    int sortingOrder;
    unsigned long long creationIndex;
    auto operator<=>(const Key&) const = default;
  };

  std::vector<Key> _keys;
  std::vector<Key> _lastKeys;
  std::vector<size_t> _order;  // for each place in draw order, the item's place as added
  bool _inOrder = true;        // _order is the identity
  // Items carry a string and a shared pointer: each is moved once, into this list.
  std::vector<DrawItem> _sorted;
};

}  // namespace engine
