// One upgrade on the upgrade screen: shows its name, next level's description and price, and buys
// that level when the player can afford it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/UpgradeAsset.h"
#include "game/progression/UpgradeInstance.h"

class UpgradeSkillButton : public engine::Component {
 public:
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _description;
  engine::Ref<engine::Text> _cost;
  engine::Ref<engine::Image> _img;  // may be absent
  // Levels bought out of all, as "1/3"; may be absent. The name shows the next level instead.
  engine::Ref<engine::Text> _boughtLevels;
  engine::Ref<engine::GameObject> studied;  // shown when fully bought
  std::shared_ptr<UpgradeAsset> Asset;
  engine::Ref<engine::Button> Btn;

  UpgradeInstance* upgrade = nullptr;

  void OnStart() override;
  void OnDestroy() override;
  void Purchase();

 private:
  void LvlChanged(int lvl);
  void StarsChanged(int stars);

  engine::DelegateToken _lvlListener = 0;
  engine::DelegateToken _starsListener = 0;
};
