// Stands in for the leaderboard server when none is configured: each request fails later in the
// frame, never inside the call, as with a real server that cannot be reached.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/System.h"

class UnconfiguredServer : public engine::System {
 public:
  // Runs `failcallback` at this frame's physics phase (at once when no application runs).
  static void Fail(std::function<void()> failcallback);

  engine::FramePhase Phase() const override { return engine::FramePhase::Physics; }
  void Step() override;

 private:
  std::vector<std::function<void()>> _due;
};
