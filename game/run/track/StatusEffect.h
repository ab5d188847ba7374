// The on-screen countdown of the running effect shown last: its picture, a countdown picture
// that steps down as time runs out, the hero's blinking run near the end and the end sound.
#pragma once

#include <memory>
#include <vector>

#include "common/events/IListenerController.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class Command;

class StatusEffect : public engine::Component {
 public:
  float _timeLastsForVornBlinking = 0;  // remaining fraction, 0..1
  // Index 0 = almost over, the last = full; at least one.
  std::vector<std::shared_ptr<const engine::Sprite>> _countdownSprites;
  engine::Ref<engine::Image> Back;
  engine::Ref<engine::Image> Fill;
  std::shared_ptr<Command> activeCommand;
  float _timeLastsForEndSound = 0.2f;  // remaining fraction
  bool _endSoundHasPlayed = false;

  void Activate(Command& cmd);
  void TimeChanged(float v);
  void Deactivate(Command& cmd);
  void OnDestroy() override;

 private:
  void SetBlinking(bool blinking) const;

  // Every subscription made, also those of commands shown before (they keep reaching
  // TimeChanged until their command ends); all are dropped with the view.
  std::vector<std::shared_ptr<com::veltorn::common::events::IListenerController>> _subscriptions;
  std::shared_ptr<com::veltorn::common::events::IListenerController> _activeSubscription;
  engine::DelegateToken _deactivateToken = 0;
};
