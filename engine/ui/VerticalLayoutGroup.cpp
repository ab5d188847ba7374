/*
 * Registers the type under LayoutGroup, with no fields of its own.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/meta/Type.h"

namespace engine {

VORN_TYPE(VerticalLayoutGroup) {
  t.Base<LayoutGroup>();
}

}  // namespace engine
