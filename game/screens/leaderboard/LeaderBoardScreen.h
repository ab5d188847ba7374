// Shows one composed leaderboard list as rows: up to ten top rows and, when the player is not
// among them, the rows around the player in a second container.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "game/leaderboard/LeaderboardData.h"

namespace engine {
class GameObject;
class ObjectTemplate;
}  // namespace engine

class LeaderBoardScreen : public engine::Component {
 public:
  static constexpr int kTopRows = 10;

  // Raised once the rows of ShowAuthorizedScreen are built.
  engine::UIEvent<> OnAuthorizedScreenShow;

  void ShowAuthorizedScreen(const Leaderboard::LeaderboardData& data);
  void ShowNonAuthorizedScreen(const Leaderboard::LeaderboardData& data);

  // --- Scene data ---
  std::shared_ptr<engine::ObjectTemplate> _entryTemplate;  // carries a LeaderBoardEntry
  engine::Ref<engine::GameObject> _entriesContainer;
  engine::Ref<engine::GameObject> _extraEntriesContainer;

 private:
  void ShowLeaderBoard(const Leaderboard::LeaderboardData& data);
  void AddRow(engine::GameObject& container, const Leaderboard::User& user, bool isEven,
              int position, bool isSelected);
};
