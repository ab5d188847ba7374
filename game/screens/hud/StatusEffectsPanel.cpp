#include "game/screens/hud/StatusEffectsPanel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/Command.h"
#include "game/run/track/StatusEffect.h"

void StatusEffectsPanel::OnStart() {
  VornController* hero = VornController::Instance();
  if (!hero) {
    engine::Log::Warning("StatusEffectsPanel: no hero in the scene, effects will not be shown");
    return;
  }
  _activateToken = hero->OnActivate.Add([this](Command& cmd) { Activate(cmd); });
}

void StatusEffectsPanel::OnDestroy() {
  if (VornController* hero = VornController::Instance(); hero && _activateToken != 0)
    hero->OnActivate.Remove(_activateToken);
}

void StatusEffectsPanel::Activate(Command& cmd) {
  // Money pays at once; its brief effect would take the view from a running shawarma or rage
  // at every coin (coins are pulled in all through a shawarma run).
  if (cmd.asset->Command == BonusCommand::Money) return;
  if (_effectTemplate) engine::Instantiate(_effectTemplate->root());
  if (StatusEffect* effect = _effect.Get()) effect->Activate(cmd);
}

VORN_TYPE(StatusEffectsPanel) {
  t.Base<engine::Component>();
  t.Field("_effectTemplate", &StatusEffectsPanel::_effectTemplate);
  t.Field("_effect", &StatusEffectsPanel::_effect);
}
