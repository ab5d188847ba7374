/*
 * Moves the van between its lines by way of Stage: a change of Stage notifies ChangePath, which
 * starts a glide of the line node. ChangeLine adds a lock for the length of one glide, and
 * OnPathChanged is raised when that lock ends. SetState separately shows the outline and makes the
 * van the hero's aim, or clears it.
 */
#include "game/run/track/EnemyController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/meta/Type.h"
#include "engine/platform/Haptics.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/GunController.h"

EnemyController::EnemyController() {
  // Raising the callback must never find it empty.
  OnPathChanged.Add([] {});
}

void EnemyController::OnStart() {
  Stage.AddListener(com::veltorn::common::events::Listener<>{this, &EnemyController::ChangePath});
}

void EnemyController::ChangeLine(int i) {
  // Asking for the current line must not start a lock, as no glide would go with it.
  if (movementBlocked || i == Stage.State()) return;
  StartRoutine(LockMovement());
  Stage.SetState(i);
}

void EnemyController::SetState(bool v) {
  if (engine::SpriteRenderer* outline = Outline.Get()) outline->SetEnabled(v);
  if (VornController* hero = VornController::Instance()) hero->SetAim(v ? this : nullptr);
}

void EnemyController::PlayVanCrashVibro() {
  engine::Haptics::Play(engine::HapticType::HeavyImpact);
}

void EnemyController::ChangePosition(int v) {
  engine::Log::Infof("Van wanders between lines every {} s", v);
  StartRoutine(Wander(v));
}

void EnemyController::ChangePath() {
  StartRoutine(PositionController(changePathTime));
}

engine::Routine EnemyController::LockMovement() {
  movementBlocked = true;
  // As long as the glide itself, so a dodge is not cut short by the next one.
  co_await engine::WaitSeconds{changePathTime};
  movementBlocked = false;
  OnPathChanged.Invoke();
}

engine::Routine EnemyController::PositionController(float time) {
  engine::GameObject* body = carEnemy.Get();
  engine::Transform* node = body ? body->transform().parent() : nullptr;
  if (!node) co_return;
  const engine::Vec3 from = node->localPosition();
  // t counts down. With a time of 0.5 and t at 0.4 the fraction is 0.2, so a move from the middle
  // to Stage 1 stands at 1.5 * 0.2 = 0.3.
  for (float t = time; t >= 0; t -= engine::Time::deltaTime()) {
    // A zero move time jumps straight to the line instead of dividing by zero.
    const float fraction = time > 0 ? std::clamp(1 - t / time, 0.0f, 1.0f) : 1.0f;
    // Stage is read again each frame, so a glide under way heads for the newest line.
    const engine::Vec3 to{0, kLineHeight * static_cast<float>(Stage.State()), 0};
    node->SetLocalPosition(from + (to - from) * fraction);
    co_await engine::NextFrame{};
  }
}

engine::Routine EnemyController::Wander(int seconds) {
  while (true) {
    co_await engine::WaitSeconds{static_cast<float>(seconds)};
    const GunController* gun = GunController::Instance();
    // Sets Stage directly: the van glides, but without the lock or OnPathChanged.
    if (!gun || !gun->firing) Stage.SetState(engine::Random::Range(-1, 2));
  }
}

VORN_TYPE(EnemyController) {
  t.Base<engine::Component>();
  t.Field("carEnemy", &EnemyController::carEnemy);
  t.Field("Outline", &EnemyController::Outline);
  t.Field("changePathTime", &EnemyController::changePathTime);
  t.Method("PlayVanCrashVibro", &EnemyController::PlayVanCrashVibro);
  t.Method("ChangePosition", &EnemyController::ChangePosition);
}
