/*
 * Gives a test its own data folder and an application running the game manager. The folder must
 * exist first, since the manager's save file goes there.
 */
#include "tests/support/GameManagerFixture.h"

#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"

namespace testing_support {

TempDataDirectory::TempDataDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorn-data-XXXXXX").string();
  // mkdtemp replaces the X's in place and creates the folder.
  _path = mkdtemp(pattern.data());
  engine::DataDirectory::SetOverride(_path);
}

TempDataDirectory::~TempDataDirectory() {
  engine::DataDirectory::SetOverride({});
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

GameManagerFixture::GameManagerFixture(const TempDataDirectory&)
    : _app(std::make_unique<engine::Application>()) {
  _app->scenes().SetSceneSource([](engine::Scene&) {});
  engine::GameObject& object = engine::CreateObject("GlobalGameManager");
  object.MarkPersistent();
  _manager = &object.AddComponent<GlobalGameManager>();
}

GameManagerFixture::~GameManagerFixture() { _app.reset(); }

bool GameManagerFixture::RunWhileShown(const char* objectName) {
  // Checks before each frame, so an absent object costs no frames; the limit is 600.
  for (int frame = 0; frame < 10 * 60; ++frame) {
    if (!engine::FindObject(objectName)) return true;
    _app->RunFrame();
  }
  return !engine::FindObject(objectName);
}

}  // namespace testing_support
