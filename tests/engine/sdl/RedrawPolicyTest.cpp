/*
 * Checks when NeedsDrawing asks for a new frame, given the frame on screen, the next one and the
 * seconds since the last drawing.
 */
#include "engine/sdl/RedrawPolicy.h"

#include <gtest/gtest.h>

namespace {

// The hero's position goes into the world list and the button's text into the screen list, so a
// case can change either one alone.
engine::DrawList Frame(float heroX, const char* button, float idleSeconds) {
  engine::DrawList list;
  list.world.push_back({.center = {heroX, 0}});
  engine::DrawItem label;
  label.kind = engine::DrawItem::Kind::Text;
  label.text = button;
  list.screen.push_back(label);
  list.idleWorldSeconds = idleSeconds;
  return list;
}

TEST(RedrawPolicyTest, AMenusStreetIsDrawnLessOftenButItsButtonsAtOnce) {
  const engine::DrawList shown = Frame(0, "Играть", 0.05f);
  struct Case {
    const char* what;
    engine::DrawList next;
    double since;
    bool drawn;
  };
  // With an idle interval of 0.05, a moved world waits at 0.02 seconds and is drawn at 0.06. A
  // changed button skips the wait, an interval of 0 removes it, and an unchanged frame is not
  // drawn even after a full second.
  const Case cases[] = {
      {"nothing moved", Frame(0, "Играть", 0.05f), 1.0, false},
      {"the street moved, too soon", Frame(1, "Играть", 0.05f), 0.02, false},
      {"the street moved, its time came", Frame(1, "Играть", 0.05f), 0.06, true},
      {"a button changed", Frame(0, "Играть!", 0.05f), 0.001, true},
      {"a run: every frame that moved", Frame(1, "Играть", 0), 0.001, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::NeedsDrawing(&shown, c.next, c.since), c.drawn) << c.what;
  EXPECT_TRUE(engine::NeedsDrawing(nullptr, shown, 0)) << "a window to paint";
}

}  // namespace
