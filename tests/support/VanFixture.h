// Pieces for tests of the van and the road's obstacles: a hero whose colliders the track objects
// recognise, and copies of the real van and obstacle templates.
#pragma once

#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/hero/VornController.h"
#include "game/run/track/EnemyController.h"

namespace testing_support {

// A van from code: its root with the controller, the line node and the body under it.
struct VanFromCode {
  VanFromCode();
  float NodeY() const { return node.transform().localPosition().y; }

  engine::GameObject& root;
  engine::GameObject& node;
  engine::GameObject& body;
  EnemyController& van;
  engine::SpriteRenderer& outline;
  int pathChanged = 0;  // times OnPathChanged was raised
};

// The idle hero (no input, no progress of his own) with a kinematic body and a body collider
// around his feet at `feet`; he sets no value by himself, tests set them.
VornController& AddHeroWithBody(engine::Vec2 feet);
// A child of the hero carrying ScoreCollector, `height` above his feet.
engine::BoxCollider2D& AddScoreCollider(VornController& hero, float height);
// The game's camera: orthographic size 5 centred on (0, 0), tagged "MainCamera".
void AddMainCamera();
// A copy of a real template at a world position; it starts on the next frame.
engine::GameObject& Spawn(std::string_view templatePath, engine::Vec2 at);
void RunFrames(engine::Application& app, int frames);
// Moves an object so that its contacts change in the next physics step.
void MoveTo(engine::GameObject& object, engine::Vec2 at);

}  // namespace testing_support
