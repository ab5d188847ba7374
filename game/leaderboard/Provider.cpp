/*
 * Builds one leaderboard list in one or two server requests. The answer to the top request is
 * parsed, sorted, cut and merged with the local player, and the player's index then decides
 * whether the rows around him must be fetched too. A LeaderboardData held by shared pointer is
 * filled along the way and passed from callback to callback, so it lives until the last of them is
 * done. Unreadable bodies are caught inside the answer callbacks and leave through the failure
 * callback.
 */
#include "game/leaderboard/Provider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/leaderboard/BodyForLog.h"
#include "game/leaderboard/UserJson.h"

namespace Leaderboard {
namespace {

// Compared with the raw body before any parsing: it is an array of one element, so the [position,
// users] check would otherwise reject it and turn an empty neighbourhood into a failure.
constexpr std::string_view kNothingAround = "[[]]";

// Stable, so equal scores keep their order. InsertPlayer appends before sorting, which puts a new
// player below others with his score: 90, 80, 80 plus a player with 80 makes him fourth.
void SortByScore(std::vector<std::shared_ptr<User>>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->Score > b->Score; });
}

// Only what the panel shows is kept: a server may send far more.
void CutTo(std::vector<std::shared_ptr<User>>& list, int rows) {
  // Without the size test, resize would pad a shorter list with null pointers, which the sorting
  // and the e-mail search dereference.
  if (list.size() > static_cast<size_t>(rows)) list.resize(static_cast<size_t>(rows));
}

// Compares pointers, not addresses or scores: the row is found only if it is the very object
// InsertPlayer returned.
long IndexOf(const std::vector<std::shared_ptr<User>>& list, const std::shared_ptr<User>& user) {
  const auto found = std::find(list.begin(), list.end(), user);
  return found == list.end() ? -1 : static_cast<long>(found - list.begin());
}

// A body the composition cannot use ends the request as a failure, so the panel leaves its
// loading view.
void ReportUnreadable(const std::exception& error, const std::string& body,
                      const Provider::OnFailToReciveData& onFail) {
  engine::Log::Errorf("Leaderboard answer could not be read ({}): {}", error.what(),
                      BodyForLog(body));
  if (onFail) onFail();
}

}  // namespace

void Provider::GetTopData(const std::string& email, int score, OnRecivedData onRecivedData,
                          OnFailToReciveData onFailToReciveData) {
  ComposeTop(email, score, std::nullopt, std::move(onRecivedData), std::move(onFailToReciveData));
}

// The two scores have different uses: `score` is merged into the lists, while `todayBestScore`
// selects today's requests and is sent when asking for the neighbours.
void Provider::GetTodayTopData(const std::string& email, int score, int todayBestScore,
                               OnRecivedData onRecivedData,
                               OnFailToReciveData onFailToReciveData) {
  engine::Log::Infof("Requesting Top10 Today {} {}", email, score);
  ComposeTop(email, score, todayBestScore, std::move(onRecivedData),
             std::move(onFailToReciveData));
}

void Provider::ComposeTop(const std::string& email, int score, std::optional<int> todayBestScore,
                          OnRecivedData onRecivedData, OnFailToReciveData onFailToReciveData) {
  auto data = std::make_shared<LeaderboardData>();
  // Everything is captured by value, because the answer may come after the caller's arguments are
  // gone.
  auto received = [email, score, todayBestScore, data, onRecivedData,
                   onFailToReciveData](const std::string& body) {
    std::vector<std::shared_ptr<User>> users;
    // Only the parsing is guarded. An exception thrown by the receiver's own callback is therefore
    // not mistaken for an unreadable body, and the return in the handler keeps failure and success
    // from both being reported.
    try {
      users = ReadUsers(nlohmann::json::parse(body));
    } catch (const std::exception& error) {
      return ReportUnreadable(error, body, onFailToReciveData);
    }
    engine::Log::Info(BodyForLog(body));
    // Sorting must come before cutting, so that the highest rows survive. The player is inserted
    // after the cut, so the list can reach eleven rows: with ten rows down to 50, a player with 40
    // lands at index 10, while one with 60 gets a place among the ten and pushes the 50 to index
    // 10.
    SortByScore(users);
    CutTo(users, kTopRows);
    if (todayBestScore) engine::Log::Infof("Inserting player in Top10 Today {} {}", email, score);
    data->top.insert(data->top.end(), users.begin(), users.end());
    if (!todayBestScore) engine::Log::Infof("Inserting player in Top10 {} {}", email, score);
    data->player = InsertPlayer(email, score, data->top);
    NeighboursCall neighbours = static_cast<void (*)(const User&, LeaderboardApi::TextCallback,
                                                     LeaderboardApi::Callback)>(
        &LeaderboardApi::GetNeighbors);
    if (todayBestScore) {
      // Of the player's row only the e-mail is used here; today's best score replaces the row's
      // own score in the request.
      neighbours = [todayBest = *todayBestScore](const User& player,
                                                 LeaderboardApi::TextCallback callback,
                                                 LeaderboardApi::Callback failcallback) {
        LeaderboardApi::GetNeighborsToday(player.Email, todayBest, std::move(callback),
                                          std::move(failcallback));
      };
    }
    CheckIfPlayerInTopNew(onRecivedData, onFailToReciveData, neighbours, data);
  };
  auto failed = [onFailToReciveData] {
    if (onFailToReciveData) onFailToReciveData();
  };
  if (todayBestScore) {
    LeaderboardApi::GetTop10Today(std::move(received), std::move(failed));
  } else {
    LeaderboardApi::GetTop10(std::move(received), std::move(failed));
  }
}

void Provider::CheckIfPlayerInTopNew(OnRecivedData onRecivedData,
                                     OnFailToReciveData onFailToReciveData, NeighboursCall apiCall,
                                     std::shared_ptr<LeaderboardData> leaderboard) {
  const std::shared_ptr<User> player = leaderboard->player;
  const long index = IndexOf(leaderboard->top, player);
  // Indexes 0 to 9 are the top ten, and the list is complete without a second request. Index 10
  // means the player was added below them.
  if (index >= 0 && index < kTopRows) {
    if (onRecivedData) onRecivedData(leaderboard);
    return;
  }
  auto received = [leaderboard, player, onRecivedData,
                   onFailToReciveData](const std::string& body) {
    // When there is nobody around, the list still counts as received; playerPos and
    // entriesAroundPlayer are left as they were.
    if (body != kNothingAround) {
      try {
        const nlohmann::json answer = nlohmann::json::parse(body);
        // The order of the tests matters: the elements may be indexed only once the answer is
        // known to be an array of two.
        if (!answer.is_array() || answer.size() != 2 || !answer[0].is_number_integer()) {
          throw std::invalid_argument("not a [position, users] pair");
        }
        const int position = answer[0].get<int>();
        // The users are read before the leaderboard is changed, so a malformed row leaves it
        // untouched.
        std::vector<std::shared_ptr<User>> around = ReadUsers(answer[1]);
        engine::Log::Info("Inserting player in extra lines");
        leaderboard->playerPos = position;
        // Inserts before cutting, so the player competes for the three rows: 70, 60, 50 and a
        // player with 65 become 70, 65, 60. From here on leaderboard->player is the row in this
        // list, no longer the one in the top list.
        leaderboard->player = InsertPlayer(player->Email, static_cast<int>(player->Score), around);
        CutTo(around, kRowsAroundPlayer);
        leaderboard->entriesAroundPlayer = std::move(around);
      } catch (const std::exception& error) {
        return ReportUnreadable(error, body, onFailToReciveData);
      }
    }
    if (onRecivedData) onRecivedData(leaderboard);
  };
  apiCall(*player, std::move(received), [onFailToReciveData] {
    if (onFailToReciveData) onFailToReciveData();
  });
}

std::shared_ptr<User> Provider::InsertPlayer(const std::string& email, int score,
                                             std::vector<std::shared_ptr<User>>& list) {
  // The match is exact, including letter case. A row found this way keeps its own score, and the
  // `score` argument is used only when a new row is created.
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&email](const auto& user) { return user->Email == email; });
  if (found != list.end()) {
    // The pointer is copied before sorting, because the sort moves rows and `found` could then
    // refer to another player.
    std::shared_ptr<User> existing = *found;
    engine::Log::Infof("PLayer in top exist, player score - {}", existing->Score);
    SortByScore(list);
    return existing;
  }
  auto created = std::make_shared<User>(email, score);
  list.push_back(created);
  SortByScore(list);
  engine::Log::Infof("PLayer in top not exist, creating, score - {}", created->Score);
  return created;
}

// Unlike the server answers, errors are not caught here: a resource that does not parse or is not
// an array throws to the caller, before anything is appended.
void Provider::CreateFakePlayers(std::vector<Entry>& top) {
  const auto asset = engine::resources::Load<engine::TextAsset>("Jsons/fakePlayers");
  const nlohmann::json rows = nlohmann::json::parse(asset->text);
  if (!rows.is_array()) throw std::invalid_argument("Jsons/fakePlayers is not a JSON array");
  for (const nlohmann::json& row : rows) {
    // Lenient on purpose of display: a missing or wrongly typed text becomes empty and a number 0,
    // so a row that is not an object still adds an entry.
    auto text = [&row](std::string_view name) {
      const nlohmann::json* value = row.is_object() ? FindMemberIgnoringCase(row, name) : nullptr;
      return value && value->is_string() ? value->get<std::string>() : std::string();
    };
    auto number = [&row](std::string_view name) {
      const nlohmann::json* value = row.is_object() ? FindMemberIgnoringCase(row, name) : nullptr;
      return value && value->is_number_integer() ? value->get<int>() : 0;
    };
    top.emplace_back(text("email"), number("position"), number("score"));
  }
}

}  // namespace Leaderboard
