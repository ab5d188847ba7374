// The money sparkles of the scene, switched off while a cutscene plays and on again after.
#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/base/Singleton.h"

class MoneyParticles : public Singleton<MoneyParticles> {
 public:
  engine::Ref<engine::GameObject> _view;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;

  void OnCreate() override;
  void Switch(bool v);
};
