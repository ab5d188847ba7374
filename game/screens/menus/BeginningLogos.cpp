#include "game/screens/menus/BeginningLogos.h"

#include "engine/animation/Animator.h"
#include "engine/meta/Type.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"

void BeginningLogos::OnCreate() {
  if (_isLogosAnimationFinished) return;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void BeginningLogos::FinishAnimation() {
  _isLogosAnimationFinished = true;
  gameObject().SetActive(false);
}

void BeginningLogos::TrySkipLogos() {
  if (!GameResources::GetSettings().IsLogosActive || _isLogosAnimationFinished) FinishAnimation();
}

VORN_TYPE(BeginningLogos) {
  t.Base<engine::Component>();
  t.Method("FinishAnimation", &BeginningLogos::FinishAnimation);
  t.Method("TrySkipLogos", &BeginningLogos::TrySkipLogos);
}
