// Whether a collider that touched a track object belongs to the hero: it has an attached rigid
// body whose object carries the hero controller.
#pragma once

#include "engine/physics/Collider2D.h"

bool IsHeroContact(const engine::Collider2D& other);
