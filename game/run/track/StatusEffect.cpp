/*
 * Shows the remaining time of one running command as a picture, a blinking hero and sounds.
 * Activate stores the command and listens to its countdown; each step then reaches TimeChanged.
 * The effect ends through Deactivate, either when the countdown runs out or when the hero
 * announces that the command has ended.
 */
#include "game/run/track/StatusEffect.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/Command.h"
#include "game/base/AudioManager.h"

void StatusEffect::Activate(Command& cmd) {
  gameObject().SetActive(true);
  AudioManager::Instance()->Play("ShawarmaRunElectricNoise");
  // Shares ownership, so the command outlives its countdown callbacks; it must already be held by
  // a shared pointer.
  activeCommand = cmd.shared_from_this();
  _subscriptions.push_back(cmd.TimeStay.AddListener({this, &StatusEffect::TimeChanged}, true, 0));
  // The countdown picture waits for the next step of the countdown.
  if (engine::Image* back = Back.Get()) back->sprite = cmd.Img;
  if (engine::Image* fill = Fill.Get()) fill->sprite = cmd.Img;
  VornController* hero = VornController::Instance();
  // Token 0 means not registered, so a second activation does not add a second listener.
  if (hero && _deactivateToken == 0)
    _deactivateToken = hero->OnDeactivate.Add([this](Command& ended) { Deactivate(ended); });
}

// Works on the remaining fraction: 2 s left of 8 gives 0.25. A duration of 0 counts as run out.
void StatusEffect::TimeChanged(float v) {
  if (!activeCommand) return;
  const float duration = activeCommand->Duration;
  const float a = duration > 0 ? v / duration : 0;  // the remaining fraction
  SetBlinking(a <= _timeLastsForVornBlinking);
  // The flag keeps the end sound to one play, as the later steps are below the threshold too.
  if (a <= _timeLastsForEndSound && !_endSoundHasPlayed) {
    AudioManager::Instance()->Play("ShawarmaEnd");
    _endSoundHasPlayed = true;
  }
  if (!_countdownSprites.empty()) {
    const int count = static_cast<int>(_countdownSprites.size());
    // With four pictures, 0.6 gives 2.4 and so index 2, and a full 1 gives 4, clamped to 3. The
    // pictures thus run from the last to the first.
    const int i = std::clamp(static_cast<int>(a * static_cast<float>(count)), 0, count - 1);
    if (engine::Image* fill = Fill.Get()) fill->sprite = _countdownSprites[static_cast<size_t>(i)];
  }
  if (a <= 0) {
    // Readies the end sound for the next activation.
    _endSoundHasPlayed = false;
    SetBlinking(false);
    AudioManager::Instance()->Stop("ShawarmaRunElectricNoise");
    Deactivate(*activeCommand);
  }
}

void StatusEffect::Deactivate(Command& cmd) {
  // The hero announces every ended command, so one that is not shown here is ignored.
  if (&cmd != activeCommand.get()) return;
  cmd.TimeStay.RemoveListener({this, &StatusEffect::TimeChanged});
  if (VornController* hero = VornController::Instance(); hero && _deactivateToken != 0)
    hero->OnDeactivate.Remove(_deactivateToken);
  _deactivateToken = 0;
  gameObject().SetActive(false);
}

// The callbacks hold a pointer to this object, so they must be gone before it is.
void StatusEffect::OnDestroy() {
  for (const auto& subscription : _subscriptions) subscription->Remove();
  _subscriptions.clear();
  if (VornController* hero = VornController::Instance(); hero && _deactivateToken != 0)
    hero->OnDeactivate.Remove(_deactivateToken);
}

void StatusEffect::SetBlinking(bool blinking) const {
  VornController* hero = VornController::Instance();
  // Without a hero or an animator the blinking is skipped.
  if (engine::Animator* animator = hero ? hero->SubAnimator() : nullptr)
    animator->SetBool("IsBlinkingShawarmaRun", blinking);
}

VORN_TYPE(StatusEffect) {
  t.Base<engine::Component>();
  t.Field("_timeLastsForVornBlinking", &StatusEffect::_timeLastsForVornBlinking);
  t.Field("_countdownSprites", &StatusEffect::_countdownSprites);
  t.Field("Back", &StatusEffect::Back);
  t.Field("Fill", &StatusEffect::Fill);
  t.Field("_timeLastsForEndSound", &StatusEffect::_timeLastsForEndSound);
}
