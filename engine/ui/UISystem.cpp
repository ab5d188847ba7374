/*
 * Lays out the canvases and turns their graphics into draw items. The constructor hooks
 * AddScreenItems into the render system; that call makes sure the frame has been laid out, then
 * asks GraphicsInDrawOrder what to draw. Layout and collection both start at the root canvases and
 * recurse through active children.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

std::vector<Canvas*> RootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : FindObjectsOfType<Canvas>())
    if (canvas->isRootCanvas()) roots.push_back(canvas);
  return roots;
}

// Works from parent to child: the object's own rectangle is placed and fitted, and its layout
// group has run, before any child is visited, because a child's placement builds on them.
void LayOut(GameObject& object) {
  if (RectTransform* rect = object.GetComponent<RectTransform>()) rect->Place();
  if (const ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>();
      fitter && fitter->enabled())
    fitter->Fit();
  if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->enabled())
    group->SetLayout();
  for (const auto& component : object.components())
    if (auto* selectable = ComponentCast<Selectable>(component.get());
        selectable && !selectable->IsBeingDestroyed() && selectable->enabled())
      selectable->UpdateVisuals();
  // The size is read again on each turn and children are reached by index, so the loop stays valid
  // if the list grows during nested layout.
  for (size_t i = 0; i < object.transform().children().size(); ++i) {
    GameObject& child = object.transform().children()[i]->gameObject();
    if (child.activeSelf()) LayOut(child);
  }
}

// Takes state and blocks by value, so what a canvas or group changes here reaches this subtree but
// not the siblings. A parent's graphics are pushed before its children's and so lie beneath them.
void Collect(GameObject& object, GraphicDrawState state, bool blocks,
             std::vector<DrawnGraphic>& out) {
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    // A disabled canvas hides its whole subtree, nested canvases included.
    if (!canvas->enabled()) return;
    if (!canvas->isRootCanvas()) {
      state.sortingOrder = canvas->sortingOrder;
      state.canvasIndex = object.creationIndex();
    }
  }
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, but 0.5 if the inner group ignores
    // its parents.
    state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
    blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
  }
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->enabled()) out.push_back({graphic, state, blocks});
  for (const Transform* child : object.transform().children())
    if (child->gameObject().activeSelf()) Collect(child->gameObject(), state, blocks, out);
}

}  // namespace

UISystem::UISystem() {
  RenderSystem::Current().AddContributor(
      [](DrawList& list) { UISystem::Current().AddScreenItems(list); });
}

UISystem& UISystem::Current() {
  return Application::Current().GetSystem<UISystem>();
}

void UISystem::LayoutIfNeeded() {
  const long long frame = Application::Current().time().frameCount;
  if (frame == _laidOutFrame) return;
  UpdateLayout();
  _laidOutFrame = frame;
}

// Does not record the frame, so after a direct call LayoutIfNeeded may still lay out once more.
void UISystem::UpdateLayout() {
  for (Canvas* canvas : RootCanvases()) {
    canvas->Place();
    LayOut(canvas->gameObject());
  }
}

std::vector<DrawnGraphic> UISystem::GraphicsInDrawOrder() const {
  std::vector<DrawnGraphic> graphics;
  for (Canvas* canvas : RootCanvases()) {
    GraphicDrawState state{canvas->sortingOrder, canvas->gameObject().creationIndex(), 1};
    Collect(canvas->gameObject(), state, true, graphics);
  }
  // Graphics of one canvas compare equal, so the sort must be stable to keep their tree order.
  std::stable_sort(graphics.begin(), graphics.end(),
                   [](const DrawnGraphic& a, const DrawnGraphic& b) {
                     if (a.state.sortingOrder != b.state.sortingOrder)
                       return a.state.sortingOrder < b.state.sortingOrder;
                     return a.state.canvasIndex < b.state.canvasIndex;
                   });
  return graphics;
}

void UISystem::AddScreenItems(DrawList& list) {
  LayoutIfNeeded();
  for (const DrawnGraphic& drawn : GraphicsInDrawOrder()) {
    // Marks where this graphic's items begin, so the erase leaves earlier items alone.
    const size_t first = list.screen.size();
    drawn.graphic->AddDrawItems(list.screen, drawn.state);
    // Fully transparent items (click blockers, faded-out panels) are not drawn at all.
    list.screen.erase(
        std::remove_if(list.screen.begin() + static_cast<long>(first), list.screen.end(),
                       [](const DrawItem& item) { return item.color.a <= 0; }),
        list.screen.end());
  }
}

}  // namespace engine
