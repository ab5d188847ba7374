// How the game scene opens, kept for the whole process: a quick restart goes straight to the run,
// the menu mode shows the menu first.
#pragma once

class IntroScreen {
 public:
  inline static bool IsQuickIntro = false;
  inline static bool IsMenu = false;
};
