// Emits and moves particles on scaled time, in the core, so headless runs see the same particles
// the window draws. Particles live in world space: a moving emitter leaves them behind.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
  Vec2 position;  // world units
  Vec2 velocity;  // world units per second
  float age = 0;  // seconds of scaled time
};

class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;
  float emissionRate = 10;  // particles per second of scaled time
  float lifetime = 1;       // seconds
  float startSpeed = 1;     // world units per second
  Color startColor;
  Color endColor{1, 1, 1, 0};  // a particle fades from startColor to this over its life
  float startSize = 0.1f;      // world units
  Vec2 gravity;                // world units per second squared
  float direction = 90;        // degrees from the object's x axis; 90 emits upwards
  float spread = 360;          // degrees of the emission cone around the direction
  int maxParticles = 500;
  std::shared_ptr<const Sprite> sprite;  // nullptr draws plain squares
  int sortingLayer = 0;
  int sortingOrder = 0;

  void Play();
  // Stops emitting; particles already out live their lifetime.
  void Stop();
  void Clear();
  bool isPlaying() const { return _playing; }
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  const std::vector<Particle>& particles() const { return _particles; }
  Color ColorAt(const Particle& particle) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  std::vector<Particle> _particles;
  std::mt19937 _random;  // its own stream, so particles never shift the game's random draws
  float _emissionDebt = 0;
  bool _playing = false;
};

}  // namespace engine
