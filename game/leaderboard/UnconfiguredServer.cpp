/*
 * Delivers the failure through the HTTP poll, or directly when there is no application; an empty
 * callback is ignored.
 */
#include "game/leaderboard/UnconfiguredServer.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/platform/Http.h"

void UnconfiguredServer::Fail(std::function<void()> failcallback) {
  if (!failcallback) return;
  if (!engine::Application::HasCurrent()) return failcallback();
  engine::Http::CompleteAtNextPoll(std::move(failcallback));
}
