/*
 * Gives an application an empty scene source, then opens the player's record in the data folder,
 * which the earlier-declared `_data` member has set up.
 */
#include "tests/support/RecordFixture.h"

#include "engine/platform/DataDirectory.h"

namespace testing_support {

RecordFixture::RecordFixture() : _app(std::make_unique<engine::Application>()) {
  _app->scenes().SetSceneSource([](engine::Scene&) {});
  _record.Open(engine::DataDirectory::Path() / "Save.save");
}

// Ends the application while the record and the data folder still exist; by member order alone the
// record would go first.
RecordFixture::~RecordFixture() { _app.reset(); }

}  // namespace testing_support
