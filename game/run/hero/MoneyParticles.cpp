/*
 * Gathers the scene's particle systems once and then starts or stops them together.
 */
#include "game/run/hero/MoneyParticles.h"

#include "engine/core/World.h"
#include "engine/meta/Type.h"

void MoneyParticles::OnCreate() {
  // The list is not refreshed later, so systems created after this are not switched.
  for (engine::ParticleSystem* particles : engine::FindObjectsOfType<engine::ParticleSystem>())
    _particles.emplace_back(particles);
}

void MoneyParticles::Switch(bool v) {
  for (const engine::Ref<engine::ParticleSystem>& particles : _particles) {
    if (!particles) continue;  // gone with its object
    if (v)
      particles->Play();
    else
      particles->Stop();
  }
}

VORN_TYPE(MoneyParticles) {
  t.Base<engine::Component>();
  t.Field("_view", &MoneyParticles::_view);
  t.Method("Switch", &MoneyParticles::Switch);
}
