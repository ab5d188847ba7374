/*
 * Registers an empty marker component, which adds no fields or methods.
 */
#include "game/base/ScoreCollector.h"

#include "engine/meta/Type.h"

VORN_TYPE(ScoreCollector) {
  t.Base<engine::Component>();
}
