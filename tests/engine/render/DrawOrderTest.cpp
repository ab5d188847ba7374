/*
 * Tests a sorter for lists of DrawItem that can be kept from frame to frame. The first tests use a
 * fresh DrawOrder for each call; the last keeps one, to show that a remembered order is applied
 * only to items with the same keys.
 */
#include "engine/render/DrawOrder.h"

#include <gtest/gtest.h>

namespace {

engine::DrawItem Item(int layer, int order, unsigned long long creation) {
  engine::DrawItem item;
  item.sortingLayer = layer;
  item.sortingOrder = order;
  item.creationIndex = creation;
  return item;
}

TEST(DrawOrder, SortsByLayerThenOrderThenCreation) {
  engine::DrawList list;
  // {layer, order, creation}, shuffled; expected order below by creation index.
  list.world = {Item(1, 0, 0), Item(0, 5, 1), Item(0, -3, 2), Item(0, 5, 3), Item(-1, 9, 4)};
  list.screen = {Item(0, 1, 7), Item(0, 0, 8)};
  engine::DrawOrder().Sort(list.world);
  engine::DrawOrder().Sort(list.screen);
  std::vector<unsigned long long> world;
  for (const auto& item : list.world) world.push_back(item.creationIndex);
  EXPECT_EQ(world, (std::vector<unsigned long long>{4, 2, 1, 3, 0}));
  EXPECT_EQ(list.screen.front().creationIndex, 8u);
}

TEST(DrawOrder, ItemsOfOneComponentKeepTheirOrderAndTheirContents) {
  engine::DrawList list;
  const char* texts[] = {"front", "a", "b", "c"};
  list.world = {Item(0, 1, 9), Item(0, 1, 9), Item(0, 1, 9), Item(0, 0, 2)};
  for (size_t i = 0; i < list.world.size(); ++i) list.world[i].text = texts[(i + 1) % 4];
  engine::DrawOrder().Sort(list.world);
  // The screen list is empty here, so sorting nothing is covered too.
  engine::DrawOrder().Sort(list.screen);
  std::vector<std::string> drawn;
  for (const auto& item : list.world) drawn.push_back(item.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"front", "a", "b", "c"}));
}

// Frame after frame with the same keys, the order worked out once still fits new contents; a
// frame with other keys is sorted again.
TEST(DrawOrder, ReusesTheLastOrderOnlyForTheSameKeys) {
  engine::DrawOrder order;
  // Items are taken by value, so each call sorts its own copy and shuffled stays unsorted. Each
  // text records the item's index before sorting.
  auto frame = [&](std::vector<engine::DrawItem> items, const char* tag) {
    for (size_t i = 0; i < items.size(); ++i) items[i].text = tag + std::to_string(i);
    order.Sort(items);
    std::vector<std::string> drawn;
    for (const auto& item : items) drawn.push_back(item.text);
    return drawn;
  };
  const std::vector<engine::DrawItem> shuffled = {Item(1, 0, 0), Item(0, 0, 1), Item(0, 0, 1)};
  // Item 0 is in layer 1 and goes last; items 1 and 2 have equal keys and keep their order.
  EXPECT_EQ(frame(shuffled, "a"), (std::vector<std::string>{"a1", "a2", "a0"}));
  EXPECT_EQ(frame(shuffled, "b"), (std::vector<std::string>{"b1", "b2", "b0"}));
  // Two items after three: the remembered order no longer fits the list.
  EXPECT_EQ(frame({Item(0, 0, 1), Item(1, 0, 0)}, "c"), (std::vector<std::string>{"c0", "c1"}));
  // The same number of items as the frame before but with the keys swapped, so comparing the count
  // alone would wrongly give d0, d1.
  EXPECT_EQ(frame({Item(1, 0, 0), Item(0, 0, 1)}, "d"), (std::vector<std::string>{"d1", "d0"}));
}

}  // namespace
