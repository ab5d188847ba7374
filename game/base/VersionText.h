// Shows the application's build version in a label.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class VersionText : public engine::Component {
 public:
  engine::Ref<engine::Text> _text;

  void OnStart() override;
};
