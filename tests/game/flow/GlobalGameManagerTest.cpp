/*
 * Checks how the game manager keeps the player's record and preferences on disk: reading at start,
 * repairing or setting aside a bad save, and writing on quit, focus loss, pause and the end of a
 * run. The temporary directory belongs to the test fixture while each game is a shorter-lived
 * object, so one test can start the game twice on the same files. Destroying a game acts as a quit
 * and writes the record, so the inner blocks matter: the first game must be gone before its file
 * is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "game/progression/PlayerStatsSave.h"
#include "tests/support/GameManagerFixture.h"
#include "tests/support/UpgradeContent.h"

using testing_support::GameManagerFixture;
using testing_support::TempDataDirectory;

namespace {

struct GlobalGameManagerTest : testing::Test {
  TempDataDirectory data;
  testing_support::UpgradeContent content;
  std::filesystem::path savePath() const { return data.path() / "Save.save"; }
  std::filesystem::path prefsPath() const { return data.path() / "prefs.json"; }
  // Opens a new store on the file for each call, so the answer comes from disk and not from values
  // the installed store still holds in memory.
  int BestScoreOnDisk() const { return engine::PreferenceStore(prefsPath()).GetInt("BestScore"); }
  void InstallPrefsFile() {
    engine::Prefs::Install(std::make_unique<engine::PreferenceStore>(prefsPath()));
  }
  // Drops the file-backed store while the temporary directory still exists, since members are
  // destroyed after this body.
  ~GlobalGameManagerTest() override { engine::Prefs::Reset(); }
  // The contents of the files beside the save named `<prefix>...<suffix>`.
  std::vector<std::string> CopiesBeside(const std::string& prefix, const std::string& suffix) const {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix) && name.ends_with(suffix))
        copies.push_back(engine::AtomicFile::Read(entry.path()).value_or(""));
    }
    return copies;
  }
};

TEST_F(GlobalGameManagerTest, FirstStartMakesANewRecordAndQuitWritesIt) {
  {
    GameManagerFixture game(data);
    EXPECT_EQ(game.stats().stars, 2);
    EXPECT_EQ(game.stats().Upgrades.size(), 2u);
    // Starting alone writes nothing. The file appears when the fixture is destroyed at the end of
    // this block.
    EXPECT_FALSE(std::filesystem::exists(savePath()));
  }
  EXPECT_TRUE(std::filesystem::exists(savePath()));
}

TEST_F(GlobalGameManagerTest, ASecondStartReadsTheRecordBack) {
  {
    GameManagerFixture game(data);
    game.stats().SetStars(7);
    game.stats().SetBestResult(1234);
    // One change in each kind of data, stars, result and upgrade level, shows that the whole
    // record makes the round trip.
    game.stats().Upgrades[1].lvl = 1;
  }
  GameManagerFixture again(data);
  EXPECT_EQ(again.stats().stars, 7);
  EXPECT_EQ(again.stats().bestResult, 1234);
  EXPECT_EQ(again.stats().Upgrades[1].lvl, 1);
}

TEST_F(GlobalGameManagerTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsAfresh) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // game starts.
  std::ofstream(savePath()) << "not a record";
  engine::LogCapture log;
  GameManagerFixture game(data);
  EXPECT_EQ(game.stats().stars, 2);
  EXPECT_EQ(CopiesBeside("Save.save.", ".corrupt"), std::vector<std::string>{"not a record"});
  // The bad file was moved and not merely copied, and no new save exists until the next write.
  EXPECT_FALSE(std::filesystem::exists(savePath()));
  // The player's loss is logged as exactly one error, not repeated by later steps of the start.
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const engine::LogLine& l) { return l.level == engine::LogLevel::Error; }),
            1);
}

// A content update that took an upgrade away or shortened one costs that entry, not the record;
// the file as it was is kept beside the save on the load that changed it, and only then.
TEST_F(GlobalGameManagerTest, ARecordMadeForOtherContentKeepsItsStarsAndResults) {
  PlayerStats older;
  older.stars = 9;
  older.bestResult = 13463;
  older.overallResult = 50000;
  // One entry for each outcome: upgrade 0 at level 3 fits the content, upgrade 1 at level 4 is
  // lowered to 1, and upgrade 2 is dropped.
  for (const auto [id, lvl] : {std::pair{0, 3}, std::pair{1, 4}, std::pair{2, 1}}) {
    UpgradeInstance upgrade;
    upgrade.upgradeId = id;
    upgrade.lvl = lvl;
    older.Upgrades.push_back(upgrade);
  }
  const std::string bytes = PlayerStatsSave::Encode(older);
  engine::AtomicFile::Write(savePath(), bytes);
  {
    engine::LogCapture log;
    GameManagerFixture game(data);
    EXPECT_EQ(game.stats().stars, 9);
    EXPECT_EQ(game.stats().bestResult, 13463);
    EXPECT_EQ(game.stats().overallResult, 50000);
    ASSERT_EQ(game.stats().Upgrades.size(), 2u) << "the upgrade the content lost is dropped";
    EXPECT_EQ(game.stats().Upgrades[0].lvl, 3);
    EXPECT_EQ(game.stats().Upgrades[1].lvl, 1) << "lowered to the asset's last level";
    EXPECT_TRUE(log.Contains("The save names upgrade 2 at level 1, which the content no longer "
                             "has: that entry is dropped"));
    EXPECT_TRUE(log.Contains("The save has upgrade 1 at level 4, above the content's last level "
                             "1: it is lowered to 1"));
  }
  // The copy must match the old file byte for byte, including the entries the load removed or
  // lowered.
  EXPECT_EQ(CopiesBeside("Save.save.", ".before-update"), std::vector<std::string>{bytes});
  EXPECT_TRUE(CopiesBeside("Save.save.", ".corrupt").empty());
  // The first game has quit and written the adjusted record, so this load has nothing to change
  // and makes no second copy.
  GameManagerFixture again(data);
  EXPECT_EQ(again.stats().stars, 9);
  EXPECT_EQ(CopiesBeside("Save.save.", ".before-update").size(), 1u);
}

TEST_F(GlobalGameManagerTest, LosingFocusOrGoingToTheBackgroundWritesTheRecord) {
  GameManagerFixture game(data);
  game.app().RunFrame();
  game.stats().SetStars(5);
  game.app().NotifyFocus(false);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
  // Removing the file makes the write on pause visible by itself. Otherwise the one left by the
  // focus loss would satisfy the check.
  std::filesystem::remove(savePath());
  game.app().NotifyPause(true);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
}

TEST_F(GlobalGameManagerTest, ToGameClearsTheScoreBeforeTheGameSceneLoads) {
  GameManagerFixture game(data);
  game.stats().SetCurrentScore(40);
  game.manager().ToGame();
  // The score is already zero when the call returns, while the scene change waits for the coming
  // frames.
  EXPECT_EQ(game.stats().currentScore, 0);
  EXPECT_NE(game.app().scenes().activeBuildIndex(), GlobalGameManager::kGameScene);
  game.app().RunFrame();
  game.app().RunFrame();
  EXPECT_EQ(game.app().scenes().activeBuildIndex(), GlobalGameManager::kGameScene);
}

TEST_F(GlobalGameManagerTest, StartRunCountsTheScoreFromZero) {
  GameManagerFixture game(data);
  game.stats().SetCurrentScore(42);
  game.manager().StartRun();
  EXPECT_EQ(game.stats().CurrentScore(), 0);
}

TEST_F(GlobalGameManagerTest, ARunWritesItsPreferencesOnceASecondAndAllAtItsEnd) {
  InstallPrefsFile();
  GameManagerFixture game(data);
  game.app().RunFrame();
  game.manager().StartRun();
  int writes = 0;
  for (int frame = 1; frame <= 150; ++frame) {  // 2.5 s at the headless step
    // The preference gets a new value in each frame, so any write during the frame shows up as a
    // difference on disk.
    const int before = BestScoreOnDisk();
    engine::Prefs::SetInt("BestScore", frame);
    game.app().RunFrame();
    writes += BestScoreOnDisk() != before;
  }
  // Writing on each frame would give 150 here. At one write a second, 2.5 seconds leave room for
  // at most three.
  EXPECT_LE(writes, 3);
  // The last value is still held in memory, which makes the write at the end of the run
  // observable.
  EXPECT_LT(BestScoreOnDisk(), 150);
  game.manager().EndRun();
  EXPECT_EQ(BestScoreOnDisk(), 150);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
  engine::Prefs::SetInt("BestScore", 151);
  EXPECT_EQ(BestScoreOnDisk(), 151) << "out of a run a change is written at once";
}

TEST_F(GlobalGameManagerTest, FocusLossBackgroundAndQuitWriteARunsPreferencesAtOnce) {
  const std::function<void(GameManagerFixture&)> steps[] = {
      [](GameManagerFixture& game) { game.app().NotifyFocus(false); },
      [](GameManagerFixture& game) { game.app().NotifyPause(true); },
      [](GameManagerFixture& game) { game.app().Shutdown(); },
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    // The old file goes before the new store is installed, so a 41 left by the previous step can't
    // be read back or pass the check.
    std::filesystem::remove(prefsPath());
    InstallPrefsFile();
    GameManagerFixture game(data);
    game.app().RunFrame();
    game.manager().StartRun();
    engine::Prefs::SetInt("BestScore", 40);
    game.app().RunFrame();
    // Set after the frame and with no further frame to follow, so the step under test has to bring
    // this value to disk.
    engine::Prefs::SetInt("BestScore", 41);
    steps[i](game);
    EXPECT_EQ(BestScoreOnDisk(), 41) << "step " << i;
  }
}

}  // namespace
