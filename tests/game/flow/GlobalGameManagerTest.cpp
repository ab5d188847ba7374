#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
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
  int BestScoreOnDisk() const { return engine::PreferenceStore(prefsPath()).GetInt("BestScore"); }
  void InstallPrefsFile() {
    engine::Prefs::Install(std::make_unique<engine::PreferenceStore>(prefsPath()));
  }
  ~GlobalGameManagerTest() override { engine::Prefs::Reset(); }
};

TEST_F(GlobalGameManagerTest, FirstStartMakesANewRecordAndQuitWritesIt) {
  {
    GameManagerFixture game(data);
    EXPECT_EQ(game.stats().stars, 2);
    EXPECT_EQ(game.stats().Upgrades.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
  }
  EXPECT_TRUE(std::filesystem::exists(savePath()));
}

TEST_F(GlobalGameManagerTest, ASecondStartReadsTheRecordBack) {
  {
    GameManagerFixture game(data);
    game.stats().SetStars(7);
    game.stats().SetBestResult(1234);
    game.stats().Upgrades[1].lvl = 1;
  }
  GameManagerFixture again(data);
  EXPECT_EQ(again.stats().stars, 7);
  EXPECT_EQ(again.stats().bestResult, 1234);
  EXPECT_EQ(again.stats().Upgrades[1].lvl, 1);
}

TEST_F(GlobalGameManagerTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsAfresh) {
  std::ofstream(savePath()) << "not a record";
  engine::LogCapture log;
  GameManagerFixture game(data);
  EXPECT_EQ(game.stats().stars, 2);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "Save.save.corrupt"));
  EXPECT_FALSE(std::filesystem::exists(savePath()));
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const engine::LogLine& l) { return l.level == engine::LogLevel::Error; }),
            1);
}

TEST_F(GlobalGameManagerTest, LosingFocusOrGoingToTheBackgroundWritesTheRecord) {
  GameManagerFixture game(data);
  game.app().RunFrame();
  game.stats().SetStars(5);
  game.app().NotifyFocus(false);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
  std::filesystem::remove(savePath());
  game.app().NotifyPause(true);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
}

TEST_F(GlobalGameManagerTest, ToGameClearsTheScoreBeforeTheGameSceneLoads) {
  GameManagerFixture game(data);
  game.stats().SetCurrentScore(40);
  game.manager().ToGame();
  EXPECT_EQ(game.stats().currentScore, 0);
  EXPECT_NE(game.app().scenes().activeBuildIndex(), GlobalGameManager::kGameScene);
  game.app().RunFrame();
  game.app().RunFrame();
  EXPECT_EQ(game.app().scenes().activeBuildIndex(), GlobalGameManager::kGameScene);
}

TEST_F(GlobalGameManagerTest, ARunWritesItsPreferencesOnceASecondAndAllAtItsEnd) {
  InstallPrefsFile();
  GameManagerFixture game(data);
  game.app().RunFrame();
  game.manager().StartRun();
  int writes = 0;
  for (int frame = 1; frame <= 150; ++frame) {  // 2.5 s at the headless step
    const int before = BestScoreOnDisk();
    engine::Prefs::SetInt("BestScore", frame);
    game.app().RunFrame();
    writes += BestScoreOnDisk() != before;
  }
  EXPECT_LE(writes, 3);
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
    std::filesystem::remove(prefsPath());
    InstallPrefsFile();
    GameManagerFixture game(data);
    game.app().RunFrame();
    game.manager().StartRun();
    engine::Prefs::SetInt("BestScore", 40);
    game.app().RunFrame();
    engine::Prefs::SetInt("BestScore", 41);
    steps[i](game);
    EXPECT_EQ(BestScoreOnDisk(), 41) << "step " << i;
  }
}

}  // namespace
