/*
 * Plays the opening logos until they end or the player gives any input, then switches the whole
 * object off. Key, pointer and touch input, the skip check and the registered finish method all
 * end in the same step.
 */
#include "game/screens/menus/BeginningLogos.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"

void BeginningLogos::OnCreate() {
  if (_isLogosAnimationFinished) return;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void BeginningLogos::OnUpdate() {
  const engine::InputState& input = engine::Input::State();
  // Only a touch that begins in this update counts, so a finger already resting on the screen does
  // not end the logos.
  const bool touched = std::any_of(input.touches.begin(), input.touches.end(), [](const auto& t) {
    return t.phase == engine::TouchPhase::Began;
  });
  if (input.pointerDown || touched || !input.keysPressed.empty()) FinishAnimation();
}

void BeginningLogos::FinishAnimation() {
  _isLogosAnimationFinished = true;
  gameObject().SetActive(false);
}

// Ends the logos at once if the settings turn them off or they have already finished; otherwise
// they play on.
void BeginningLogos::TrySkipLogos() {
  if (!GameResources::GetSettings().IsLogosActive || _isLogosAnimationFinished) FinishAnimation();
}

VORN_TYPE(BeginningLogos) {
  t.Base<engine::Component>();
  t.Method("FinishAnimation", &BeginningLogos::FinishAnimation);
  t.Method("TrySkipLogos", &BeginningLogos::TrySkipLogos);
}
