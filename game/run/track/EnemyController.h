// The robbers' van: keeps to one of three lines (Stage +1 top, 0 middle, -1 bottom), glides its
// line node there, and locks further line changes while a move runs.
#pragma once

#include "common/flags/GenericFlag.h"
#include "engine/core/Delegate.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/IActionObject.h"
#include "game/base/Singleton.h"

class EnemyController : public Singleton<EnemyController>, public IActionObject {
 public:
  // World units between two van lines.
  static constexpr float kLineHeight = 1.5f;

  EnemyController();

  com::veltorn::common::flags::GenericFlag<int> Stage{"stage", 0};
  engine::Ref<engine::GameObject> carEnemy;  // the body; its parent is the line node
  engine::Ref<engine::SpriteRenderer> Outline;
  float changePathTime = 0.5f;  // seconds of one line move and of the lock after ChangeLine
  engine::Delegate<> OnPathChanged;

  bool ChangingPath() const { return movementBlocked; }

  void OnStart() override;

  // Ignored while a move is locked or when `i` already is the line.
  void ChangeLine(int i);
  void Activate() override {}
  void SetState(bool v) override;
  void PlayVanCrashVibro();
  // Wanders to a random line every `v` seconds while the gun is quiet; nothing starts it by
  // default.
  void ChangePosition(int v);

 private:
  void ChangePath();
  engine::Routine LockMovement();
  engine::Routine PositionController(float time);
  engine::Routine Wander(int seconds);

  bool movementBlocked = false;
};
