// Shows the hero's distance run, rounded to whole metres ("12м").
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class DistanceView : public engine::Component {
 public:
  engine::Ref<engine::Text> Text;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void DistanceChanged(float v);
};
