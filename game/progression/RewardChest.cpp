/*
 * Registers the chest's prize text and demanded score under their names.
 */
#include "game/progression/RewardChest.h"

#include "engine/meta/Type.h"

VORN_TYPE(RewardChest) {
  t.Field("_description", &RewardChest::_description);
  t.Field("_demandedScore", &RewardChest::_demandedScore);
}
