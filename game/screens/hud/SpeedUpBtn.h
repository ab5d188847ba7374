// The on-screen speed-up button: held, the hero runs faster and gains on the van. It is dimmed
// while released and does nothing while a speed bonus runs. It lights whenever the speed-up is
// held, by the button or by Shift, so the key shows where the button is.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

class Command;

class SpeedUpBtn : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
 public:
  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void DeactivateCombo(Command& c);

 private:
  void HeldChanged(bool held);
  void SetColor(engine::Color color);

  engine::Ref<engine::Image> _image;
  engine::DelegateToken _deactivateToken = 0;
  engine::DelegateToken _heldToken = 0;
};
