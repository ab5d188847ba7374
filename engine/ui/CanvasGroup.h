// Fades, disables or lets clicks through a whole UI subtree at once. Groups multiply their alpha
// and combine their flags down the hierarchy until one ignores the groups above it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined values of the enabled groups at and above `object`.
  static float AlphaOf(const GameObject& object);
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace engine
