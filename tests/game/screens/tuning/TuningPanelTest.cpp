/*
 * Loads a saved tuning file over the settings and checks that it changes just the values it names.
 * The settings file of the source tree is copied into temporary content, and the tuning is written
 * to a temporary folder and loaded from there. The settings taken before the load are what the
 * untouched values are compared with.
 */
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
  content.Write("Settings.json",
                *engine::AtomicFile::Read(VORN_SOURCE_DIR "/content/resources/Settings.json"));
  // A copy, since a reference could show the tuned values after the load.
  const Settings asset = GameResources::GetSettings();
  // If the asset already had 123, the check after the load would prove nothing.
  ASSERT_NE(asset.RunDistance, 123);
  engine::test::TemporaryFolder data;
  engine::AtomicFile::Write(data / TuningPanel::kFileName,
                            "<Settings><RunDistance>123</RunDistance><Nonsense>1</Nonsense>"
                            "</Settings>");
  engine::LogCapture log;
  // An unknown name in the file costs a warning, not the load.
  ASSERT_TRUE(TuningPanel::LoadSaved(data.Path()));
  const Settings& settings = GameResources::GetSettings();
  EXPECT_EQ(settings.RunDistance, 123);
  EXPECT_EQ(settings.BanditHp, asset.BanditHp);
  EXPECT_EQ(settings.CrashPenalty, asset.CrashPenalty);
  EXPECT_EQ(settings.MoneyLostPerLoop, asset.MoneyLostPerLoop);
  EXPECT_EQ(settings.IsCheatsDisabled, asset.IsCheatsDisabled);
  EXPECT_EQ(settings.BestScoreMilestones, asset.BestScoreMilestones);
  EXPECT_EQ(settings.OverallScoreMilestones, asset.OverallScoreMilestones);
  bool warned = false;
  for (const engine::LogLine& line : log.Lines())
    warned |= line.level == engine::LogLevel::Warning &&
              line.text.find("names Nonsense, which the settings do not have") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
