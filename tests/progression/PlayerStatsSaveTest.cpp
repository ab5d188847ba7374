/*
 * Encodes a sample record and decodes it again to check that its values survive, that the decoded
 * object still raises events, and that damaged bytes throw SaveFormatError instead of giving a
 * record.
 */
#include <gtest/gtest.h>

#include "progression/PlayerStatsSave.h"

namespace {

PlayerStats SampleRecord() {
  PlayerStats stats;
  stats.currentScore = 17;
  stats.stars = 5;
  stats.bestResult = 900;
  stats.overallResult = 12345;
  for (int id = 0; id < 3; ++id) {
    UpgradeInstance upgrade;
    upgrade.upgradeId = id;
    // Level is twice the id, so entry 2 must read back as id 2 and level 4, and swapped fields
    // would show.
    upgrade.lvl = id * 2;
    stats.Upgrades.push_back(upgrade);
  }
  return stats;
}

TEST(PlayerStatsSave, RoundTripKeepsEveryPersistedMember) {
  const PlayerStats original = SampleRecord();
  const PlayerStats read = PlayerStatsSave::Decode(PlayerStatsSave::Encode(original));
  EXPECT_EQ(read.currentScore, 17);
  EXPECT_EQ(read.stars, 5);
  EXPECT_EQ(read.bestResult, 900);
  EXPECT_EQ(read.overallResult, 12345);
  ASSERT_EQ(read.Upgrades.size(), 3u);
  EXPECT_EQ(read.Upgrades[2].upgradeId, 2);
  EXPECT_EQ(read.Upgrades[2].lvl, 4);
}

TEST(PlayerStatsSave, ALoadedRecordRaisesEventsWithoutListeners) {
  PlayerStats read = PlayerStatsSave::Decode(PlayerStatsSave::Encode(SampleRecord()));
  int seen = -1;
  // With no listener added yet, this call must simply pass; the later one must reach the listener
  // with 4.
  read.SetStars(3);
  read.OnStarsChanged().Add([&](int v) { seen = v; });
  read.SetStars(4);
  EXPECT_EQ(seen, 4);
}

TEST(PlayerStatsSave, DamagedFilesAreRejected) {
  const std::string good = PlayerStatsSave::Encode(SampleRecord());
  // Both damaged copies keep the original length, so a length check alone cannot reject them.
  std::string flipped = good;
  flipped[12] ^= 0x40;
  std::string version = good;
  version[4] = 9;
  const std::string cases[] = {"", "VRNS", good.substr(0, good.size() - 1), good + "x", flipped,
                               version, "not a save file at all, but long enough"};
  for (const std::string& bytes : cases)
    EXPECT_THROW(PlayerStatsSave::Decode(bytes), SaveFormatError) << bytes.size() << " bytes";
}

}  // namespace
