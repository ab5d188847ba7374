/*
 * Checks the codec for a player's saved record from both sides: what Encode writes Decode must
 * give back, and bytes that are damaged or name upgrades outside the assets must end in
 * SaveFormatError. The tests start from one sample record and hand Decode the table of level
 * counts, which decides what upgrade ids and levels are accepted.
 */
#include <gtest/gtest.h>

#include "game/progression/PlayerStatsSave.h"

namespace {

// The levels of three upgrade assets, by id: the sample's levels 0, 2 and 4 are all within.
const std::vector<size_t> kLevelsById = {1, 3, 5};

PlayerStats SampleRecord() {
  PlayerStats stats;
  stats.currentScore = 17;
  stats.stars = 5;
  stats.bestResult = 900;
  stats.overallResult = 12345;
  for (int id = 0; id < 3; ++id) {
    UpgradeInstance upgrade;
    upgrade.upgradeId = id;
    upgrade.lvl = id * 2;
    stats.Upgrades.push_back(upgrade);
  }
  return stats;
}

TEST(PlayerStatsSave, RoundTripKeepsEveryPersistedMember) {
  const PlayerStats original = SampleRecord();
  const PlayerStats read = PlayerStatsSave::Decode(PlayerStatsSave::Encode(original), kLevelsById);
  EXPECT_EQ(read.currentScore, 17);
  EXPECT_EQ(read.stars, 5);
  EXPECT_EQ(read.bestResult, 900);
  EXPECT_EQ(read.overallResult, 12345);
  ASSERT_EQ(read.Upgrades.size(), 3u);
  EXPECT_EQ(read.Upgrades[2].upgradeId, 2);
  EXPECT_EQ(read.Upgrades[2].lvl, 4);
}

TEST(PlayerStatsSave, ALoadedRecordRaisesEventsWithoutListeners) {
  PlayerStats read = PlayerStatsSave::Decode(PlayerStatsSave::Encode(SampleRecord()), kLevelsById);
  int seen = -1;
  // Nothing listens yet, so this call has to get by without a listener. The one added next must
  // see only the second value, 4.
  read.SetStars(3);
  read.OnStarsChanged().Add([&](int v) { seen = v; });
  read.SetStars(4);
  EXPECT_EQ(seen, 4);
}

TEST(PlayerStatsSave, DamagedFilesAreRejected) {
  const std::string good = PlayerStatsSave::Encode(SampleRecord());
  std::string flipped = good;
  // One bit changes while the length and the first twelve bytes stay those of a good file, so the
  // rejection has to come from the content.
  flipped[12] ^= 0x40;
  std::string version = good;
  version[4] = 9;
  const std::string cases[] = {"", "VRNS", good.substr(0, good.size() - 1), good + "x", flipped,
                               version, "not a save file at all, but long enough"};
  for (const std::string& bytes : cases)
    EXPECT_THROW(PlayerStatsSave::Decode(bytes, kLevelsById), SaveFormatError) << bytes.size() << " bytes";
}

// A crafted record must not reach an index the assets do not have; a fully bought upgrade (level
// equal to the number of levels) is fine.
TEST(PlayerStatsSave, UpgradesTheAssetsDoNotHaveAreRejected) {
  struct Case {
    int id, lvl;
    bool valid;
  };
  // Against the level counts {1, 3, 5}, id 2 may stand at level 5 but not 6, and id 3 is one past
  // the last asset. The case {2, 5} also leaves two entries with id 2 in the record, which Decode
  // accepts.
  for (const Case c : {Case{2, 5, true}, Case{0, 0, true}, Case{2, 6, false}, Case{1, -1, false},
                       Case{3, 0, false}, Case{-1, 0, false}}) {
    PlayerStats stats = SampleRecord();
    stats.Upgrades[0].upgradeId = c.id;
    stats.Upgrades[0].lvl = c.lvl;
    const std::string bytes = PlayerStatsSave::Encode(stats);
    if (c.valid) {
      EXPECT_NO_THROW(PlayerStatsSave::Decode(bytes, kLevelsById)) << c.id << " " << c.lvl;
    } else {
      EXPECT_THROW(PlayerStatsSave::Decode(bytes, kLevelsById), SaveFormatError)
          << c.id << " " << c.lvl;
    }
  }
}

}  // namespace
