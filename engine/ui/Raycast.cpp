/*
 * Hit-tests a screen point against the graphics the UI system draws, keeping those whose rectangle
 * contains it.
 */
#include "engine/ui/Raycast.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

std::vector<Graphic*> RaycastUI(Vec2 screenPoint) {
  const std::vector<DrawnGraphic> drawn = UISystem::Current().GraphicsInDrawOrder();
  std::vector<Graphic*> hits;
  // What is drawn last lies on top, so walking backwards puts the topmost hit first.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    const RectTransform* rect = it->graphic->rectTransform();
    if (rect && rect->ContainsScreenPoint(screenPoint)) hits.push_back(it->graphic);
  }
  return hits;
}

bool IsPointerOverUI(Vec2 screenPoint) {
  return !RaycastUI(screenPoint).empty();
}

}  // namespace engine
