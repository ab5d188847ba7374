#include "game/run/track/GunController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "game/run/hero/VornController.h"

void GunController::OnStart() {
  StartRoutine(Fire());
}

engine::Routine GunController::Fire() {
  float t = 0;
  float rate = engine::Random::Range(FireRateMin, FireRateMax);
  while (true) {
    // The pause runs only while the chase is in play: the gun is quiet behind the menus, in the
    // fight and its cutscene, in the dialog and once the run is over.
    const VornController* hero = VornController::Instance();
    if (hero && !hero->IsInPlay()) {
      co_await engine::NextFrame{};
      continue;
    }
    // At most one shot a frame, so a zero pause cannot spin forever.
    if (t >= rate) {
      if (hero && hero->Progress.State() > kMinProgressToFire) StartFire();
      t = 0;
      rate = engine::Random::Range(FireRateMin, FireRateMax);
    }
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}

void GunController::StartFire() {
  firing = true;
  if (engine::Animator* animator = Animator.Get()) animator->SetTrigger("Fire");
  StartRoutine(Reset());
}

engine::Routine GunController::Reset() {
  co_await engine::WaitSeconds{kFiringSeconds};
  firing = false;
}

VORN_TYPE(GunController) {
  t.Base<engine::Component>();
  t.Field("FireRateMin", &GunController::FireRateMin);
  t.Field("FireRateMax", &GunController::FireRateMax);
  t.Field("Animator", &GunController::Animator);
}
