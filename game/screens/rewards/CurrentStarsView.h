// Shows the player's star count in every one of its labels, following every change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Text.h"

class CurrentStarsView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> _starsTexts;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void Show(int stars);

  engine::DelegateToken _starsListener = 0;
};
