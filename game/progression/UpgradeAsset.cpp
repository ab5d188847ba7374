/*
 * Registers upgrades, their levels and the effect names for loading from content, and tells
 * whether an upgrade carries an effect.
 */
#include "game/progression/UpgradeAsset.h"

#include <algorithm>

#include "engine/meta/Type.h"
#include "engine/render/Sprite.h"

// Looks at all levels, bought or not, since the asset knows nothing of the player; an upgrade
// without levels has no effect.
bool UpgradeAsset::HasEffect(UpgradeEffect effect) const {
  return std::any_of(Levels.begin(), Levels.end(),
                     [effect](const UpgradeLvl& level) { return level.Effect == effect; });
}

VORN_ENUM(UpgradeEffect, {{"Trick", UpgradeEffect::Trick},
                          {"StartMinigameBonus", UpgradeEffect::StartMinigameBonus},
                          {"BeerLength", UpgradeEffect::BeerLength},
                          {"ShavaLength", UpgradeEffect::ShavaLength},
                          {"ShavaExtraMultiplyer", UpgradeEffect::ShavaExtraMultiplyer}});

VORN_TYPE(UpgradeLvl) {
  t.Field("Stars", &UpgradeLvl::Stars);
  t.Field("Description", &UpgradeLvl::Description);
  t.Field("Effect", &UpgradeLvl::Effect);
  t.Field("Val", &UpgradeLvl::Val);
}

VORN_TYPE(UpgradeAsset) {
  t.Field("UpgradeName", &UpgradeAsset::UpgradeName);
  t.Field("Img", &UpgradeAsset::Img);
  t.Field("Levels", &UpgradeAsset::Levels);
}
