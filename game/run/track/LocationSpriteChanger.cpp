/*
 * Looks through the configured entries once, at start, for the run's current location and hands
 * the matching sprite to the renderer.
 */
#include "game/run/track/LocationSpriteChanger.h"

#include "engine/meta/Type.h"
#include "game/run/track/Level.h"

void LocationSpriteChanger::OnStart() {
  engine::SpriteRenderer* renderer = _spriteRendererToChange.Get();
  // With no renderer set there is nothing to change, and the level is not asked.
  if (!renderer) return;
  // The run's Level has to exist before this object starts.
  const LocationType location = Level::Instance()->Location();
  // The last matching entry wins; an entry without a sprite leaves the look alone.
  for (const LocationSprite& entry : _locationSprites)
    if (entry.Location() == location && entry.Sprite()) renderer->sprite = entry.Sprite();
}

VORN_TYPE(LocationSpriteChanger::LocationSprite) {
  t.Field("_location", &LocationSpriteChanger::LocationSprite::_location);
  t.Field("_sprite", &LocationSpriteChanger::LocationSprite::_sprite);
}

VORN_TYPE(LocationSpriteChanger) {
  t.Base<engine::Component>();
  t.Field("_spriteRendererToChange", &LocationSpriteChanger::_spriteRendererToChange);
  t.Field("_locationSprites", &LocationSpriteChanger::_locationSprites);
}
