// The copy step under Instantiate, for loaders that build a scene or template before waking it.
#pragma once

#include "engine/core/Scene.h"

namespace engine::meta {

// Copies `original` with its subtree into `scene` under `parent`, references into the subtree
// remapped to the copy, and leaves the copy dormant: no lifecycle step runs until Wake().
GameObject& CopyDormant(const GameObject& original, Scene& scene, Transform* parent);

}  // namespace engine::meta
