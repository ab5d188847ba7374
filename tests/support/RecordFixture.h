// An application with the player's record open on a temporary data folder, as the game manager
// keeps it in the game, and an empty scene source.
#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "game/progression/PlayerRecord.h"
#include "tests/support/TempDataDirectory.h"

namespace testing_support {

class RecordFixture {
 public:
  RecordFixture();
  ~RecordFixture();

  engine::Application& app() { return *_app; }
  PlayerRecord& record() { return _record; }
  ::PlayerStats& stats() { return _record.stats; }

 private:
  TempDataDirectory _data;
  std::unique_ptr<engine::Application> _app;
  PlayerRecord _record;
};

}  // namespace testing_support
