/*
 * Checks that a window placement written through WindowPrefs reads back unchanged, and that
 * unusable stored numbers give the default placement. The tests share the process-wide
 * engine::Prefs store, so the fixture resets it before and after each one to keep values from
 * leaking.
 */
#include "apps/vorn-chase/WindowPrefs.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"

namespace vorn_app {
namespace {

struct WindowPrefsTest : testing::Test {
  WindowPrefsTest() { engine::Prefs::Reset(); }
  ~WindowPrefsTest() override { engine::Prefs::Reset(); }
};

TEST_F(WindowPrefsTest, TheWindowComesBackAsItWasLeft) {
  WindowPrefs::Write({{1500, 800}, engine::Vec2{40, -20}, true});
  const engine::WindowPlacement read = WindowPrefs::Read();
  EXPECT_EQ(read.size, (engine::Vec2{1500, 800}));
  ASSERT_TRUE(read.position.has_value());
  EXPECT_EQ(*read.position, (engine::Vec2{40, -20})) << "a second monitor may sit left or above";
  EXPECT_TRUE(read.fullscreen);
}

TEST_F(WindowPrefsTest, NothingOrNonsenseStoredGivesTheDefaultCentredWindow) {
  const engine::WindowPlacement defaults;
  struct Case {
    int width, height;
  };
  // One bad dimension is enough to drop the whole size: 100x720 does not keep its 720, and -1280
  // is not turned positive. 90000 shows that there is an upper bound too.
  for (const Case& c :
       {Case{0, 0}, Case{100, 720}, Case{1280, 50}, Case{-1280, 720}, Case{90000, 720}}) {
    engine::Prefs::Reset();
    engine::Prefs::SetInt("WindowWidth", c.width);
    engine::Prefs::SetInt("WindowHeight", c.height);
    engine::Prefs::SetInt("WindowX", 10);
    const engine::WindowPlacement read = WindowPrefs::Read();
    EXPECT_EQ(read.size, defaults.size) << c.width << "x" << c.height;
    EXPECT_FALSE(read.position.has_value()) << "half a position is none";
    EXPECT_FALSE(read.fullscreen);
  }
}

}  // namespace
}  // namespace vorn_app
