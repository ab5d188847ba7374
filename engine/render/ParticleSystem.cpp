/*
 * Simulates particles in world space: each update ages and moves the live ones, drops the expired,
 * then emits new ones if playing. Play and Stop only switch emission, while disabling also clears
 * what is out. Emit works on its own for bursts.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/meta/Type.h"
#include "engine/render/RenderSystem.h"

namespace engine {

VORN_TYPE(ParticleSystem) {
  t.Base<Component>();
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("emissionRate", &ParticleSystem::emissionRate);
  t.Field("lifetime", &ParticleSystem::lifetime);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("endColor", &ParticleSystem::endColor);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("gravity", &ParticleSystem::gravity);
  t.Field("direction", &ParticleSystem::direction);
  t.Field("spread", &ParticleSystem::spread);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("sprite", &ParticleSystem::sprite);
  t.Field("sortingLayer", &ParticleSystem::sortingLayer);
  t.Field("sortingOrder", &ParticleSystem::sortingOrder);
  t.Method("Play", &ParticleSystem::Play);
  t.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate() {
  // Seeded by creation order, so a fixed script gives the same particles every run.
  _random.seed(static_cast<std::mt19937::result_type>(gameObject().creationIndex()));
}

void ParticleSystem::OnEnable() {
  RenderSystem::Current();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  _playing = false;
  Clear();
}

void ParticleSystem::Play() {
  _playing = true;
}

void ParticleSystem::Stop() {
  _playing = false;
  // Drops the fraction of a particle still owed, so a later Play starts from zero.
  _emissionDebt = 0;
}

void ParticleSystem::Clear() {
  _particles.clear();
}

void ParticleSystem::Emit(int count) {
  std::uniform_real_distribution<float> offset(-0.5f, 0.5f);
  const Vec2 origin = transform().position().xy();
  const float base = direction + transform().rotation();
  // At maxParticles the rest of the request is dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
    // The offset runs from -0.5 to 0.5: direction 90 with spread 60 gives angles from 60 to 120
    // degrees.
    const float radians = (base + offset(_random) * spread) * kDegreesToRadians;
    _particles.push_back({origin, Vec2{std::cos(radians), std::sin(radians)} * startSpeed, 0});
  }
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
  // A lifetime of 0 takes the end colour and avoids the division.
  return Lerp(startColor, endColor, lifetime > 0 ? Clamp01(particle.age / lifetime) : 1);
}

void ParticleSystem::OnUpdate() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, so they free room under maxParticles.
  std::erase_if(_particles, [this](const Particle& p) { return p.age >= lifetime; });
  if (!_playing) return;
  // Carries fractions between frames: at rate 10 and dt 0.016 each frame adds 0.16, so the seventh
  // reaches 1.12, emits one and keeps 0.12.
  _emissionDebt += emissionRate * dt;
  const int due = static_cast<int>(_emissionDebt);
  _emissionDebt -= static_cast<float>(due);
  Emit(due);
}

}  // namespace engine
