/*
 * Measures the element's content through LayoutSizes and writes the chosen size into its own
 * RectTransform, one axis at a time, then calls Place once after both axes are settled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

VORN_ENUM(FitMode, {{"Unconstrained", FitMode::Unconstrained},
                    {"MinSize", FitMode::MinSize},
                    {"PreferredSize", FitMode::PreferredSize}});

VORN_TYPE(ContentSizeFitter) {
  t.Base<Component>();
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
  t.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::Fit() const {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  for (int axis = 0; axis < 2; ++axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps the size it already has, so one axis can follow the content
    // while the other is set by hand.
    if (mode == FitMode::Unconstrained) continue;
    const LayoutSizes sizes = LayoutSizes::Of(gameObject(), axis);
    rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
  }
  rect->Place();
}

}  // namespace engine
