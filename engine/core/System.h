// An engine system stepped once per frame at a fixed point of the frame (physics, animators and
// tweens, drawing data). Systems are created on first use by Application::GetSystem<T>().
#pragma once

namespace engine {

enum class FramePhase { Physics = 0, Animation = 1, Render = 2 };

class System {
 public:
  virtual ~System() = default;
  virtual FramePhase Phase() const = 0;
  virtual void Step() = 0;
};

}  // namespace engine
