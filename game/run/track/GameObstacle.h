// Anything on the road the hero can run into: a crash, or the end of the run when deadly. An
// obstacle with TrickId up to 3 can be jumped over as a trick while the hero is in its zone.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/IActionObject.h"

class GameObstacle : public engine::Component, public IActionObject {
 public:
  static constexpr int kMaxTrickableId = 3;
  static constexpr float kCrashSlowDownSeconds = 1.5f;
  // Seconds a knocked-away obstacle keeps flying before it is removed.
  static constexpr float kKnockedAwayLifeSeconds = 10;

  int TrickId = 0;
  engine::Ref<engine::SpriteRenderer> Outline;
  bool deadly = false;

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void SetState(bool v) override;
  void Activate() override;

  // Sends the obstacle spinning off to the right; only once, while its collider is still on.
  void DropObstacle();
};
