/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "game/base/EscapeButton.h"

#include "engine/meta/Type.h"

VORN_TYPE(EscapeButton) {
  t.Base<engine::Component>();
}
