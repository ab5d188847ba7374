/*
 * Combines the canvas groups on an object and its ancestors into one effective alpha, interactable
 * flag and raycast flag. The three queries share one upward walk and differ only in how they fold
 * the values. Nothing is cached, and an object with no groups gets 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(CanvasGroup) {
  t.Base<Component>();
  t.Field("alpha", &CanvasGroup::alpha);
  t.Field("interactable", &CanvasGroup::interactable);
  t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

// Calls fn for each enabled group from `object` upwards, until one ignores its parents.
template <typename Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      // A disabled group is passed over entirely, so its ignoreParentGroups does not end the walk
      // either.
      if (!group->enabled()) continue;
      fn(*group);
      stop = stop || group->ignoreParentGroups;
    }
    // Checked after the inner loop, so that the other groups on the same object still count.
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  // Nested alphas multiply: 0.5 inside 0.5 gives 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  bool interactable = true;
  ForEachGroup(object,
               [&](const CanvasGroup& g) { interactable = interactable && g.interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace engine
