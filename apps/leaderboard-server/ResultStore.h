// Every result the game has sent, kept in SQLite, and the standings built from them: one board
// for all time and one per server day, each holding every player's best result. The all-time board
// and the latest day boards are mirrored in memory for ranking.
#pragma once

#include "apps/leaderboard-server/BoardIndex.h"
#include "apps/leaderboard-server/ConnectionPool.h"
#include "apps/leaderboard-server/ResultRecord.h"
#include "apps/leaderboard-server/Standing.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace leaderboard_server {

class ResultStore {
 public:
  // The all-time board; day boards are named by their "yyyy-MM-dd" date.
  static constexpr std::string_view kAllTime = "all";

  ResultStore(const std::filesystem::path& path, size_t connections);

  // False when the same e-mail, score and stamp is already stored (a resend). A result without
  // an e-mail is kept but stands on no board.
  bool Add(const ResultRecord& record);
  // Adds many results in one transaction; returns how many were new.
  size_t AddAll(std::span<const ResultRecord> records);

  // Best first; equal scores in the order they were first reached.
  std::vector<Standing> Top(std::string_view board, size_t count);
  // Empty when the player has no result on the board.
  std::optional<Neighbourhood> Around(std::string_view board, std::string_view email);

 private:
  struct BoardChange {
    std::string board;
    Standing best;
  };

  // Both run with `_writer` held, so no write commits between reading a board and mirroring it.
  void LoadBoard(SqliteConnection& db, std::string_view board);
  void Publish(const std::vector<BoardChange>& changes);
  void CheckpointUntilStopped(std::stop_token stop);

  ConnectionPool _pool;
  // Writers queue here rather than in SQLite, whose busy handler sleeps for milliseconds.
  std::mutex _writer;
  // Boards in memory, each in step with what is committed; taken after `_writer` when both are.
  std::shared_mutex _boardsMutex;
  std::map<std::string, BoardIndex, std::less<>> _boards;
  SqliteConnection _checkpointConnection;
  std::mutex _checkpointMutex;
  std::condition_variable_any _checkpointWake;
  std::jthread _checkpointer;  // last, so it stops before the members it uses go
};

}  // namespace leaderboard_server
