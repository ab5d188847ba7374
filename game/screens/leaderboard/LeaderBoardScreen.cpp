/*
 * Rebuilds a leaderboard from composed data each time it is shown. Old rows are destroyed, the top
 * rows are created from the entry template, and the second container is switched on only if the
 * player has no row among them. Both public calls share this path; the authorized one also raises
 * its event afterwards.
 */
#include "game/screens/leaderboard/LeaderBoardScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/meta/Type.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/leaderboard/BodyForLog.h"
#include "game/screens/leaderboard/LeaderBoardEntry.h"

VORN_TYPE(LeaderBoardScreen) {
  t.Base<engine::Component>();
  t.Field("OnAuthorizedScreenShow", &LeaderBoardScreen::OnAuthorizedScreenShow);
  t.Field("_entryTemplate", &LeaderBoardScreen::_entryTemplate);
  t.Field("_entriesContainer", &LeaderBoardScreen::_entriesContainer);
  t.Field("_extraEntriesContainer", &LeaderBoardScreen::_extraEntriesContainer);
}

namespace {

void DestroyChildren(engine::GameObject& container) {
  for (engine::Transform* child : container.transform().children()) {
    engine::Destroy(child->gameObject());
  }
}

}  // namespace

void LeaderBoardScreen::ShowAuthorizedScreen(const Leaderboard::LeaderboardData& data) {
  ShowLeaderBoard(data);
  OnAuthorizedScreenShow.Invoke();
}

void LeaderBoardScreen::ShowNonAuthorizedScreen(const Leaderboard::LeaderboardData& data) {
  ShowLeaderBoard(data);
}

void LeaderBoardScreen::ShowLeaderBoard(const Leaderboard::LeaderboardData& data) {
  engine::GameObject& entries = *_entriesContainer;
  engine::GameObject& extra = *_extraEntriesContainer;
  DestroyChildren(entries);
  DestroyChildren(extra);

  // A list shorter than ten gives just as many rows as it has entries.
  const int shown = std::min(static_cast<int>(data.top.size()), kTopRows);
  for (int i = 0; i < shown; ++i) {
    // Shading counts from 0 and places from 1, so place 1 is an even row. The player's row is
    // found by comparing the entries themselves, not their emails or scores.
    AddRow(entries, *data.top[i], i % 2 == 0, i + 1, data.top[i] == data.player);
  }
  // Hidden first, since an earlier call may have left it on.
  extra.SetActive(false);

  const auto found = std::find(data.top.begin(), data.top.end(), data.player);
  const long index = found == data.top.end() ? -1 : static_cast<long>(found - data.top.begin());
  engine::Log::Infof("Setting up leaderboard {}, index of player - {}",
                     data.entriesAroundPlayer.size(), index);
  // The top list may hold more than is shown: a player at index 10 is in it but has no row, so the
  // surrounding rows are needed just as when the player is missing (-1).
  if (index >= kTopRows || index == -1) {
    extra.SetActive(true);
    const int around = static_cast<int>(data.entriesAroundPlayer.size());
    // One row stands for the player; of several, the first is the one above the player.
    const int firstPosition = around == 1 ? data.playerPos : data.playerPos - 1;
    // With the player at place 57, three entries are numbered 56, 57 and 58, while a single entry
    // gets 57.
    for (int j = 0; j < around; ++j) {
      const Leaderboard::User& user = *data.entriesAroundPlayer[j];
      engine::Log::Info("setting up entry - " + BodyForLog(user.Email));
      AddRow(extra, user, j % 2 == 0, firstPosition + j,
             data.entriesAroundPlayer[j] == data.player);
    }
  }
  engine::Log::Infof("is view active? - {}", extra.activeSelf() ? "True" : "False");
}

void LeaderBoardScreen::AddRow(engine::GameObject& container, const Leaderboard::User& user,
                               bool isEven, int position, bool isSelected) {
  engine::GameObject& row = engine::Instantiate(_entryTemplate->root(), &container.transform());
  row.GetComponent<LeaderBoardEntry>()->Setup(user, isEven, position, isSelected);
}
