// The scene the game opens with while its scenes are built in code: a street at dusk with the
// hero, the van, dust and the title, drawn by every back end. Escape quits.
#pragma once

#include "engine/core/Scene.h"

namespace vorn_app {

void BuildTitleScene(engine::Scene& scene);

}  // namespace vorn_app
