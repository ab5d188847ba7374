// An engine system stepped once per frame in the phase it states. The phases run in the order
// below; each holds one system, so the order does not depend on which was used first. Systems
// are created on first use by Application::GetSystem<T>().
#pragma once

namespace engine {

enum class FramePhase {
  Physics,      // rigid bodies, then trigger enter/exit
  UIEvents,     // the UI's pointer and key events
  Animation,    // animators, with their events
  Tweens,       // tweens and sequences
  // (the end-of-frame destruction runs here)
  Layout,       // the UI's layout pass
  Audio,        // the mixer
  DrawList,     // the drawing data, built when the back end asks for it
  CacheUpkeep,  // the resource cache
};

class System {
 public:
  virtual ~System() = default;
  virtual FramePhase Phase() const = 0;
  virtual void Step() = 0;
};

}  // namespace engine
