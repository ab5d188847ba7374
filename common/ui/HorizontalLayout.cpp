/*
 * Creates an object that lays its children out in a row and returns it for the caller to fill.
 */
#include "common/ui/HorizontalLayout.h"

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace com::veltorn::common::ui {

engine::GameObject& HorizontalLayout::CreateHorizontalLayout(engine::Transform* parent) {
  engine::GameObject& row = engine::CreateObject("HorizontalLayout", parent);
  row.AddComponent<engine::RectTransform>();
  row.AddComponent<engine::HorizontalLayoutGroup>();
  auto& fitter = row.AddComponent<engine::ContentSizeFitter>();
  // Both axes follow the preferred size, so the row fits its content instead of keeping a fixed
  // size.
  fitter.horizontalFit = engine::FitMode::PreferredSize;
  fitter.verticalFit = engine::FitMode::PreferredSize;
  return row;
}

}  // namespace com::veltorn::common::ui
