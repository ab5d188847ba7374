// Shows how many money items were missed out of the number that ends the run.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class LostMoneyCounter : public engine::Component {
 public:
  engine::Ref<engine::Text> Text;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void LostMoneyChanged(int v);
};
