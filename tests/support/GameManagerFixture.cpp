/*
 * Creates the application first, since objects need its scene, then puts the manager on a
 * persistent object that survives the scene loads it asks for.
 */
#include "tests/support/GameManagerFixture.h"

#include "engine/core/World.h"

namespace testing_support {

GameManagerFixture::GameManagerFixture(const TempDataDirectory&)
    : _app(std::make_unique<engine::Application>()) {
  _app->scenes().SetSceneSource([](engine::Scene&) {});
  engine::GameObject& object = engine::CreateObject("GlobalGameManager");
  object.MarkPersistent();
  _manager = &object.AddComponent<GlobalGameManager>();
}

GameManagerFixture::~GameManagerFixture() { _app.reset(); }

// Looks before each of up to 600 frames and once more after the last, so an object that goes in
// frame 600 still counts as gone.
bool GameManagerFixture::RunWhileShown(const char* objectName) {
  for (int frame = 0; frame < 10 * 60; ++frame) {
    if (!engine::FindObject(objectName)) return true;
    _app->RunFrame();
  }
  return !engine::FindObject(objectName);
}

}  // namespace testing_support
