// The chest-opening animation's hook: the chest counts as opened when the lid goes up, and the
// player learns where the prize will be sent.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class ChestAnimation : public engine::Component {
 public:
  engine::Ref<engine::Text> _descriptionWithMailTM;

  // Called by the animation's event at the moment the chest opens.
  void PlayChestOpenVibro();
};
