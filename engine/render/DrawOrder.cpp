/*
 * Sorts light keys instead of the items, then moves each item once into its place.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

namespace engine {

void DrawOrder::Sort(std::vector<DrawItem>& items) {
  _keys.clear();
  for (const DrawItem& item : items)
    _keys.push_back({item.sortingLayer, item.sortingOrder, item.creationIndex});
  // Equal keys mean _order and _inOrder still hold from the last call.
  if (_keys != _lastKeys) {
    _order.resize(_keys.size());
    for (size_t i = 0; i < _order.size(); ++i) _order[i] = i;
    _inOrder = std::is_sorted(_keys.begin(), _keys.end());
    // Stable: the items of one component keep the order they were added in.
    if (!_inOrder)
      std::stable_sort(_order.begin(), _order.end(),
                       [&](size_t a, size_t b) { return _keys[a] < _keys[b]; });
    _lastKeys.swap(_keys);
  }
  if (_inOrder) return;
  _sorted.clear();
  // With _order {2, 0, 1}, the item added third is drawn first.
  for (const size_t at : _order) _sorted.push_back(std::move(items[at]));
  items.swap(_sorted);
}

}  // namespace engine
