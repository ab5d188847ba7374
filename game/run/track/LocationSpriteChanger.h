// Gives a sprite renderer the sprite of the location the run is in when the object starts.
// Objects made later pick up a later location; a running one keeps its look.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/LocationType.h"

class LocationSpriteChanger : public engine::Component {
 public:
  class LocationSprite {
   public:
    LocationType _location = LocationType::Center;
    std::shared_ptr<const engine::Sprite> _sprite;

    LocationType Location() const { return _location; }
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
  };

  engine::Ref<engine::SpriteRenderer> _spriteRendererToChange;
  // Three empty entries until the scene data sets the real ones.
  std::vector<LocationSprite> _locationSprites = std::vector<LocationSprite>(3);

  void OnStart() override;
};
