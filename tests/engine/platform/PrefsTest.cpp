/*
 * Tests static calls that go to whichever PreferenceStore is installed, or to an empty one in
 * memory after Reset. The installed store outlives a test body, so the fixture resets it before
 * and after each test.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

class PrefsTest : public testing::Test {
 protected:
  void SetUp() override { Prefs::Reset(); }
  void TearDown() override { Prefs::Reset(); }
};

TEST_F(PrefsTest, StartsAsAnEmptyStoreInMemory) {
  Prefs::SetInt("Rounds", 2);
  EXPECT_EQ(Prefs::GetInt("Rounds"), 2);
  EXPECT_FALSE(Prefs::Store().File().has_value());
  Prefs::Reset();
  EXPECT_FALSE(Prefs::HasKey("Rounds"));
}

TEST_F(PrefsTest, ReachesTheInstalledStore) {
  test::TemporaryFolder folder;
  // Prefs takes ownership of the store, so the test reads the result through the file.
  Prefs::Install(std::make_unique<PreferenceStore>(folder / "prefs.json"));
  Prefs::SetString("pending_email", "a@b.c");
  EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetString("pending_email"), "a@b.c");
}

}  // namespace
}  // namespace engine
