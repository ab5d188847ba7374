#include "game/leaderboard/UnconfiguredServer.h"

#include <utility>

#include "engine/core/Application.h"

void UnconfiguredServer::Fail(std::function<void()> failcallback) {
  if (!failcallback) return;
  if (!engine::Application::HasCurrent()) return failcallback();
  engine::Application::Current().GetSystem<UnconfiguredServer>()._due.push_back(
      std::move(failcallback));
}

void UnconfiguredServer::Step() {
  // Callbacks may issue further requests; those wait for the next frame.
  for (auto& callback : std::exchange(_due, {})) callback();
}
