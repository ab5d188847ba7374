// Shows each lasting effect (shawarma, rage) as it starts: drops a copy of the effect-view
// template into the scene and hands the command to the countdown view.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/resources/ObjectTemplate.h"

class Command;
class StatusEffect;

class StatusEffectsPanel : public engine::Component {
 public:
  // Copied as a new top-level object at each start; its behaviour is its own. May be unset.
  std::shared_ptr<engine::ObjectTemplate> _effectTemplate;
  engine::Ref<StatusEffect> _effect;

  void OnStart() override;
  void OnDestroy() override;
  void Activate(Command& cmd);

 private:
  engine::DelegateToken _activateToken = 0;
};
