// Every result the game has sent, kept in SQLite, and the standings built from them: one board
// for all time and one per server day, each holding every player's best result.
#pragma once

#include "apps/leaderboard-server/ConnectionPool.h"
#include "apps/leaderboard-server/ResultRecord.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace leaderboard_server {

// One row of a list: a player's best result on a board.
struct Standing {
  std::int64_t id = 0;  // the stored result's identifier
  std::string email;
  std::int64_t score = 0;
  std::string postStamp;
};

// A player's place on a board and the rows from the one above to the one below.
struct Neighbourhood {
  std::int64_t position = 0;  // counted from 1
  std::vector<Standing> rows;
};

class ResultStore {
 public:
  // The all-time board; day boards are named by their "yyyy-MM-dd" date.
  static constexpr std::string_view kAllTime = "all";

  ResultStore(const std::filesystem::path& path, size_t connections);

  // False when the same e-mail, score and stamp is already stored (a resend).
  bool Add(const ResultRecord& record);
  // Adds many results in one transaction; returns how many were new.
  size_t AddAll(std::span<const ResultRecord> records);

  // Best first; equal scores in the order they were first reached.
  std::vector<Standing> Top(std::string_view board, size_t count);
  // Empty when the player has no result on the board.
  std::optional<Neighbourhood> Around(std::string_view board, std::string_view email);

 private:
  void CheckpointUntilStopped(std::stop_token stop);

  ConnectionPool _pool;
  // Writers queue here rather than in SQLite, whose busy handler sleeps for milliseconds.
  std::mutex _writer;
  SqliteConnection _checkpointConnection;
  std::mutex _checkpointMutex;
  std::condition_variable_any _checkpointWake;
  std::jthread _checkpointer;  // last, so it stops before the members it uses go
};

}  // namespace leaderboard_server
