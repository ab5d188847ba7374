#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/meta/Type.h"

namespace engine {

VORN_ENUM(TextAlignment, {{"Left", TextAlignment::Left},
                          {"Center", TextAlignment::Center},
                          {"Right", TextAlignment::Right}});

namespace {

// Sorts small keys and moves each item once: items carry a string and a shared pointer, and
// moving them through a merge sort cost more than the comparisons.
void SortByDrawOrder(std::vector<DrawItem>& items) {
  struct Key {
    int sortingLayer;
    int sortingOrder;
    unsigned long long creationIndex;
    size_t at;  // keeps the order of one component's items
    auto operator<=>(const Key&) const = default;
  };
  thread_local std::vector<Key> keys;
  thread_local std::vector<DrawItem> sorted;
  keys.clear();
  for (size_t i = 0; i < items.size(); ++i)
    keys.push_back({items[i].sortingLayer, items[i].sortingOrder, items[i].creationIndex, i});
  if (std::is_sorted(keys.begin(), keys.end())) return;
  std::sort(keys.begin(), keys.end());
  sorted.clear();
  for (const Key& key : keys) sorted.push_back(std::move(items[key.at]));
  items.swap(sorted);
}

}  // namespace

void DrawList::Sort() {
  SortByDrawOrder(world);
  SortByDrawOrder(screen);
}

}  // namespace engine
