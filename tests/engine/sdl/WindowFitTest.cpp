#include "engine/sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFitTest, AWindowShrinksInProportionToFitTheDisplayWithItsFrame) {
  struct Case {
    engine::Vec2 wanted, usable, fitted;
  };
  const Case cases[] = {
      {{1280, 720}, {1920, 1040}, {1280, 720}},  // room to spare
      {{1280, 720}, {1280, 720}, {1194, 672}},   // the screen's own size: the title bar is cut
      {{1280, 720}, {800, 600}, {784, 441}},     // narrower than the window
      {{1280, 720}, {600, 300}, {640, 360}},     // never below the smallest layout
  };
  for (const Case& c : cases) {
    const engine::Vec2 fitted = engine::FitWindowSize(c.wanted, c.usable, {640, 360});
    EXPECT_EQ(fitted.x, c.fitted.x) << c.usable.x << "x" << c.usable.y;
    EXPECT_EQ(fitted.y, c.fitted.y) << c.usable.x << "x" << c.usable.y;
  }
}

}  // namespace
