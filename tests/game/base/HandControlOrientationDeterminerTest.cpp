/*
 * Checks the menu that asks which hand controls the game, in its two modes: a question that closes
 * on a choice, and a settings page that stays open. The stored preference is the only input at
 * start, so each case resets it, stores its value and only then builds a Menu, whose constructor
 * runs the first frame.
 */
#include "game/base/HandControlOrientationDeterminer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

namespace {

// The members depend on their order: the application must exist before objects are created, and
// the menu object before its two marks.
struct Menu {
  engine::Application app;
  engine::GameObject& object = engine::CreateObject("HandMenu");
  engine::GameObject& left = engine::CreateObject("LeftMark", &object.transform());
  engine::GameObject& right = engine::CreateObject("RightMark", &object.transform());
  HandControlOrientationDeterminer& menu = object.AddComponent<HandControlOrientationDeterminer>();

  explicit Menu(bool closeOnChoice) {
    // Set before the first frame, in which the component decides whether to stay open and which
    // mark to show.
    menu._closeOnChoice = closeOnChoice;
    menu._chosenMarks = {&left, &right};
    app.RunFrame();
  }
};

struct StartCase {
  const char* stored;  // nullptr: nothing stored
  bool closeOnChoice;
  bool open, leftMarked, rightMarked;
};

TEST(HandControlOrientationDeterminer, AsksUntilAHandIsStoredAndMarksTheStoredOne) {
  // Only a stored hand closes the question. "Up" is no hand, so it counts as no answer: the menu
  // stays open with neither mark shown.
  const StartCase cases[] = {
      {nullptr, true, true, false, false},  {"Up", true, true, false, false},
      {"Left", true, false, true, false},   {"Right", false, true, false, true},
      {nullptr, false, true, false, false},
  };
  for (const StartCase& c : cases) {
    engine::Prefs::Reset();
    if (c.stored) engine::Prefs::SetString(HandControlOrientationDeterminer::kKey, c.stored);
    Menu menu(c.closeOnChoice);
    const char* label = c.stored ? c.stored : "(none)";
    EXPECT_EQ(menu.object.activeSelf(), c.open) << label << " " << c.closeOnChoice;
    EXPECT_EQ(menu.left.activeSelf(), c.leftMarked) << label;
    EXPECT_EQ(menu.right.activeSelf(), c.rightMarked) << label;
  }
  engine::Prefs::Reset();
}

TEST(HandControlOrientationDeterminer, AChoiceIsStoredAndClosesOnlyAFirstLaunchQuestion) {
  for (bool closeOnChoice : {true, false}) {
    engine::Prefs::Reset();
    Menu menu(closeOnChoice);
    menu.menu.SetLeftHand();
    EXPECT_EQ(engine::Prefs::GetString(HandControlOrientationDeterminer::kKey), "Left");
    EXPECT_EQ(menu.object.activeSelf(), !closeOnChoice);
    // In the closing mode the menu is already inactive here, yet the second choice must still be
    // stored and move the mark. The marks are checked by their own active flag, so a closed parent
    // does not hide the result.
    menu.menu.SetRightHand();
    EXPECT_EQ(engine::Prefs::GetString(HandControlOrientationDeterminer::kKey), "Right");
    EXPECT_FALSE(menu.left.activeSelf());
    EXPECT_TRUE(menu.right.activeSelf());
  }
  engine::Prefs::Reset();
}

}  // namespace
