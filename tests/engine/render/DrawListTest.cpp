/*
 * Tests that sorting a DrawList orders its world and screen lists separately by layer, order and
 * creation index, and leaves items with equal keys in the order they were added.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace {

engine::DrawItem Item(int layer, int order, unsigned long long creation) {
  engine::DrawItem item;
  item.sortingLayer = layer;
  item.sortingOrder = order;
  item.creationIndex = creation;
  return item;
}

TEST(DrawList, SortsByLayerThenOrderThenCreation) {
  engine::DrawList list;
  // {layer, order, creation}, shuffled; expected order below by creation index.
  list.world = {Item(1, 0, 0), Item(0, 5, 1), Item(0, -3, 2), Item(0, 5, 3), Item(-1, 9, 4)};
  list.screen = {Item(0, 1, 7), Item(0, 0, 8)};
  list.Sort();
  std::vector<unsigned long long> world;
  for (const auto& item : list.world) world.push_back(item.creationIndex);
  // Layer -1 comes first despite its order of 9; layer 0 follows with orders -3, 5 and 5, the tie
  // going to creation 1 before 3; layer 1 is last.
  EXPECT_EQ(world, (std::vector<unsigned long long>{4, 2, 1, 3, 0}));
  EXPECT_EQ(list.screen.front().creationIndex, 8u);
}

TEST(DrawList, ItemsOfOneComponentKeepTheirOrderAndTheirContents) {
  engine::DrawList list;
  const char* texts[] = {"front", "a", "b", "c"};
  list.world = {Item(0, 1, 9), Item(0, 1, 9), Item(0, 1, 9), Item(0, 0, 2)};
  // Gives the items a, b, c and front in turn; the last has the lowest order and must take its
  // text to the head.
  for (size_t i = 0; i < list.world.size(); ++i) list.world[i].text = texts[(i + 1) % 4];
  list.Sort();
  std::vector<std::string> drawn;
  for (const auto& item : list.world) drawn.push_back(item.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"front", "a", "b", "c"}));
}

}  // namespace
