#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/meta/Type.h"

namespace engine {

VORN_ENUM(TextAlignment, {{"Left", TextAlignment::Left},
                          {"Center", TextAlignment::Center},
                          {"Right", TextAlignment::Right}});

void DrawList::Sort() {
  const auto order = [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.creationIndex < b.creationIndex;
  };
  std::stable_sort(world.begin(), world.end(), order);
  std::stable_sort(screen.begin(), screen.end(), order);
}

}  // namespace engine
