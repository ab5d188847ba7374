// An application with the game manager on a persistent object, a temporary data folder for the
// save file, and an empty scene source so the manager's scene loads have somewhere to go.
#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "game/flow/GlobalGameManager.h"
#include "tests/support/TempDataDirectory.h"

namespace testing_support {

class GameManagerFixture {
 public:
  // The data folder outlives the applications, so a test can start the game twice.
  explicit GameManagerFixture(const TempDataDirectory& data);
  ~GameManagerFixture();

  engine::Application& app() { return *_app; }
  GlobalGameManager& manager() { return *_manager; }
  ::PlayerStats& stats() { return _manager->PlayerStats; }
  // Runs frames while an active object of that name is in the scene (the logos, the intro
  // cutscene), at most ten seconds of them; false if it is still there.
  bool RunWhileShown(const char* objectName);

 private:
  std::unique_ptr<engine::Application> _app;
  GlobalGameManager* _manager;
};

}  // namespace testing_support
