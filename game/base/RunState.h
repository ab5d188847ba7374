// How the run stands, for the code below the screens: the hero, the track and the fight read it
// and end the run through it instead of reaching the screens. The pause panel sets the pause; the
// result screen, which carries a run's end out, installs itself as the owner of the end.
#pragma once

#include <functional>

#include "engine/core/Delegate.h"

class RunState {
 public:
  // What the owner of a run's end provides.
  struct EndOwner {
    std::function<bool()> hasEnded;
    // `withFall` plays the hero's fatal fall first.
    std::function<void(bool withFall)> end;
  };

  // The pause panel is open: the hero's keys and the fight's taps are ignored.
  inline static bool paused = false;
  // The scene was reloaded by a replay: skip the menu and run at once. Survives scene loads.
  inline static bool quickIntro = false;

  static void SetEndOwner(EndOwner owner);
  // False while no owner is installed.
  static bool HasEnded();
  // Does nothing while no owner is installed.
  static void End(bool withFall);
  // Raised by the owner once the run has ended and its result is shown.
  static engine::Delegate<>& Ended();

 private:
  static EndOwner& Owner();
};
