#include "game/screens/tuning/TuningPanel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/base/GameResources.h"
#include "game/base/Settings.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/TempContent.h"

namespace {

// A tuning file names some values: those go over the asset, and every other value, lists too,
// stays the asset's, not the code's default.
TEST(TuningPanelTest, ASavedTuningLoadsOverTheAssetsValues) {
  engine::Application app;
  testing_support::TempContent content;
  content.Write("Settings.json", R"({"type": "Settings", "fields": {
    "RunDistance": 300, "BanditHp": 150, "CrashPenalty": 0.12, "IsCheatsDisabled": true,
    "BestScoreMilestones": [100, 200]}})");
  engine::test::TemporaryFolder data;
  engine::AtomicFile::Write(data / TuningPanel::kFileName,
                            "<Settings><RunDistance>123</RunDistance><Nonsense>1</Nonsense>"
                            "</Settings>");
  engine::LogCapture log;
  ASSERT_TRUE(TuningPanel::LoadSaved(data.Path()));
  const Settings& settings = GameResources::GetSettings();
  EXPECT_EQ(settings.RunDistance, 123);
  EXPECT_EQ(settings.BanditHp, 150);
  EXPECT_FLOAT_EQ(settings.CrashPenalty, 0.12f);
  EXPECT_TRUE(settings.IsCheatsDisabled);
  EXPECT_EQ(settings.BestScoreMilestones, (std::vector<int>{100, 200}));
  bool warned = false;
  for (const engine::LogLine& line : log.Lines())
    warned |= line.level == engine::LogLevel::Warning &&
              line.text.find("names Nonsense, which the settings do not have") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
