/*
 * Picks a random picture when the popup is created and destroys the whole game object on
 * DestroyPopup.
 */
#include "game/run/hero/CrashPopup.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"

void CrashPopup::OnCreate() {
  // Without a renderer or pictures the sprite is left as it is.
  if (!_spriteRenderer || _sprites.empty()) return;
  _spriteRenderer->sprite = _sprites[engine::Random::Range(0, static_cast<int>(_sprites.size()))];
}

void CrashPopup::DestroyPopup() {
  engine::Destroy(gameObject());
}

VORN_TYPE(CrashPopup) {
  t.Base<engine::Component>();
  t.Field("_spriteRenderer", &CrashPopup::_spriteRenderer);
  t.Field("_sprites", &CrashPopup::_sprites);
  t.Method("DestroyPopup", &CrashPopup::DestroyPopup);
}
