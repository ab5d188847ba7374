/*
 * Registers the tuning values of a bonus effect by name with the type system.
 */
#include "game/run/track/BonusCombination.h"

#include "engine/meta/Type.h"

VORN_TYPE(BonusCombination) {
  t.Field("Command", &BonusCombination::Command);
  t.Field("Duration", &BonusCombination::Duration);
  t.Field("Var", &BonusCombination::Var);
  t.Field("undoOnCrash", &BonusCombination::undoOnCrash);
}
