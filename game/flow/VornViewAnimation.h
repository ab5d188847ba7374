// The hero's view: the targets of his animations' events (death, the fall from the van, the start
// of the shawarma run).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class VornViewAnimation : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _combinedVornView;

  void GameOver();
  void StartDeathAnim();
  void StopFallFromVanAnim();
  void StartShawarmaRunningStartAnim();
  void StopShawarmaRunningStartAnim();
};
