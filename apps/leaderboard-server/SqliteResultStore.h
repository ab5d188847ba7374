// The store of one server process in one SQLite file. The all-time board and the latest day boards
// are mirrored in memory for ranking, so only one process may use the file.
#pragma once

#include "apps/leaderboard-server/BoardIndex.h"
#include "apps/leaderboard-server/ConnectionPool.h"
#include "apps/leaderboard-server/ResultStore.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

namespace leaderboard_server {

class SqliteResultStore final : public ResultStore {
 public:
  SqliteResultStore(const std::filesystem::path& path, size_t connections);

  size_t AddAll(std::span<const ResultRecord> records) override;
  std::vector<Standing> Top(std::string_view board, size_t count) override;
  std::optional<Neighbourhood> Around(std::string_view board, std::string_view email) override;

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
