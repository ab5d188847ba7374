/*
 * Describes the item row to the engine's type system, so that its area and close button are known
 * by name.
 */
#include "common/ui/CollectionItemView.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "engine/ui/Button.h"

VORN_TYPE(com::veltorn::common::ui::serialization::CollectionItemView) {
  using Item = com::veltorn::common::ui::serialization::CollectionItemView;
  t.Base<engine::Component>();
  t.Field("Area", &Item::Area);
  t.Field("CloseButton", &Item::CloseButton);
}
