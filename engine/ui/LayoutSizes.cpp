/*
 * Works out the sizes a layout reads for one object on one axis. An enabled layout group on the
 * object answers for it; otherwise the largest preferred size among its enabled graphics counts.
 * An enabled LayoutElement then overrides the result value by value.
 */
#include "engine/ui/LayoutSizes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool LayoutSizes::TakesPart(const GameObject& object) {
  if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>()) return false;
  const LayoutElement* element = object.GetComponent<LayoutElement>();
  return !(element && element->enabled() && element->ignoreLayout);
}

LayoutSizes LayoutSizes::Of(const GameObject& object, int axis) {
  LayoutSizes sizes;
  if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
    sizes = group->Sizes(axis);
  } else {
    for (const Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->enabled())
        sizes.preferred = std::max(sizes.preferred, graphic->PreferredSize(axis));
  }
  if (const LayoutElement* e = object.GetComponent<LayoutElement>(); e && e->enabled()) {
    const float min = axis == 0 ? e->minWidth : e->minHeight;
    const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // A negative field means not set and keeps the value found above; zero counts as set.
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
  }
  // Must follow the overrides: a min of 80 over a preferred of 50 gives 80.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

}  // namespace engine
