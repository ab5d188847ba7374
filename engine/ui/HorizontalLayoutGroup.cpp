/*
 * Registers the row group's type; it adds no fields to LayoutGroup's.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(HorizontalLayoutGroup) {
  t.Base<LayoutGroup>();
}

}  // namespace engine
