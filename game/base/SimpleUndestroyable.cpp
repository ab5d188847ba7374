/*
 * Does its work once, in OnStart, by marking its own object persistent.
 */
#include "game/base/SimpleUndestroyable.h"

#include "engine/core/GameObject.h"
#include "engine/meta/Type.h"

void SimpleUndestroyable::OnStart() { gameObject().MarkPersistent(); }

VORN_TYPE(SimpleUndestroyable) { t.Base<engine::Component>(); }
