// The scene's main camera, looked up once and kept while it lives: the hero, the track and
// screen-anchored objects turn screen points into world points through it every frame.
#pragma once

#include "engine/core/Camera.h"

class MainCamera {
 public:
  static engine::Camera* Get();
};
