/*
 * Registers the pattern's data fields under their names; the component has no behaviour of its
 * own.
 */
#include "game/run/track/Pattern.h"

#include "engine/meta/Type.h"

VORN_TYPE(Pattern) {
  t.Base<engine::Component>();
  t.Field("Difficulty", &Pattern::Difficulty);
  t.Field("_isShawarma", &Pattern::_isShawarma);
  t.Field("_frequency", &Pattern::_frequency);
  t.Field("_linesCovered", &Pattern::_linesCovered);
}
