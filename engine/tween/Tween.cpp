/*
 * Builds property tweens from two lambdas, one that reads the start value and one that writes the
 * value for an eased progress, and hands the node to the TweenSystem. The two share the start
 * value through a heap cell that is filled only when the node begins, so changes made between
 * creation and the first step still count. The Transform tweens capture a raw pointer; binding
 * them to its object keeps the node from calling the lambdas once that object is destroyed.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Offset of a punch at progress t: swings that fade out linearly and end exactly at 0.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t >= 1) return 0;
  // A vibrato of 0 or less still gives half a cycle: one swing out and back that never goes
  // negative.
  const float cycles = vibrato <= 0 ? 0.5f : static_cast<float>(vibrato);
  float wave = std::sin(2 * kPi * cycles * t);
  // With vibrato 1 and elasticity 0.5, t = 0.75 gives a sine of -1, scaled to -0.5 and faded by
  // 0.25 to -0.125.
  if (wave < 0) wave *= elasticity;
  return wave * (1 - t);
}

}  // namespace

Tween::Tween(std::shared_ptr<PropertyTween> node) : TweenControls(std::move(node)) {}

Tween Tween::Start(std::shared_ptr<PropertyTween> node) {
  // The system gets its own copy of the pointer, so the tween plays on when the caller drops the
  // returned handle.
  Application::Current().GetSystem<TweenSystem>().Add(node);
  return Tween(std::move(node));
}

Tween& Tween::SetEase(Ease ease) {
  if (_node) static_cast<PropertyTween&>(*_node).ease = ease;
  return *this;
}

Tween Tween::Float(std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
  auto from = std::make_shared<float>(0);
  return Start(std::make_shared<PropertyTween>(
      seconds, [get, from] { *from = get(); },
      [set, from, to](float p) { set(p >= 1 ? to : Lerp(*from, to, p)); }));
}

Tween Tween::Color(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                   engine::Color to, float seconds) {
  auto from = std::make_shared<engine::Color>();
  return Start(std::make_shared<PropertyTween>(
      seconds, [get, from] { *from = get(); },
      [set, from, to](float p) { set(p >= 1 ? to : Lerp(*from, to, p)); }));
}

Tween Tween::Move(Transform& transform, Vec3 to, float seconds) {
  Transform* t = &transform;
  auto from = std::make_shared<Vec3>();
  return Start(std::make_shared<PropertyTween>(
                   seconds, [t, from] { *from = t->position(); },
                   [t, from, to](float p) {
                     // The end value is written as given, because from + (to - from) can miss it
                     // by a rounding error.
                     t->SetPosition(p >= 1 ? to : *from + (to - *from) * p);
                   }))
      .SetTarget(transform.gameObject());
}

Tween Tween::MoveY(Transform& transform, float y, float seconds) {
  Transform* t = &transform;
  auto from = std::make_shared<float>(0);
  return Start(std::make_shared<PropertyTween>(
                   seconds, [t, from] { *from = t->position().y; },
                   [t, from, y](float p) {
                     // The position is read afresh on each step and only y replaced, so other code
                     // can move x and z meanwhile.
                     Vec3 position = t->position();
                     position.y = p >= 1 ? y : Lerp(*from, y, p);
                     t->SetPosition(position);
                   }))
      .SetTarget(transform.gameObject());
}

Tween Tween::Scale(Transform& transform, Vec3 to, float seconds) {
  Transform* t = &transform;
  auto from = std::make_shared<Vec3>();
  return Start(std::make_shared<PropertyTween>(
                   seconds, [t, from] { *from = t->localScale(); },
                   [t, from, to](float p) {
                     t->SetLocalScale(p >= 1 ? to : *from + (to - *from) * p);
                   }))
      .SetTarget(transform.gameObject());
}

Tween Tween::PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato,
                        float elasticity) {
  Transform* t = &transform;
  auto from = std::make_shared<Vec3>();
  // Above 1 the swings below the start would outgrow those above it, and a negative value would
  // flip them upwards.
  const float bounce = Clamp01(elasticity);
  Tween tween = Start(std::make_shared<PropertyTween>(
      seconds, [t, from] { *from = t->localScale(); },
      [t, from, punch, vibrato, bounce](float p) {
        t->SetLocalScale(p >= 1 ? *from : *from + punch * PunchWave(p, vibrato, bounce));
      }));
  // The swings carry their own fade; easing the clock as well would squash the first swing.
  return tween.SetEase(Ease::Linear).SetTarget(transform.gameObject());
}

}  // namespace engine
