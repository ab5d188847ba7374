// Stands in for the leaderboard server when none is configured: each request fails where a real
// answer would arrive, never inside the call, as with a real server that cannot be reached.
#pragma once

#include <functional>

class UnconfiguredServer {
 public:
  // Runs `failcallback` at the next HTTP poll (at once when no application runs).
  static void Fail(std::function<void()> failcallback);
};
