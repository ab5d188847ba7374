// The burst shown where the hero crashed: one of its pictures at random; its animation removes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class CrashPopup : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  std::vector<std::shared_ptr<const engine::Sprite>> _sprites;

  void OnCreate() override;
  void DestroyPopup();
};
