/*
 * Ties the leaderboard record to the running game: opening publishes the client, restarts owed
 * sends, then loads the saved data.
 */
#include "game/leaderboard/LeaderboardClient.h"

#include <exception>

#include "engine/core/Log.h"

LeaderboardClient::~LeaderboardClient() {
  // Another client may have opened since, and its pointer must stay.
  if (_current == this) _current = nullptr;
}

void LeaderboardClient::Open() {
  _current = this;
  _pendingResults.ResumeStored();
  try {
    savedData.LoadSavedData();
  } catch (const std::exception& e) {
    engine::Log::Errorf("Could not load the leaderboard record: {}", e.what());
  }
}
