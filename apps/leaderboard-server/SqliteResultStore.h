// The store of one server process in one SQLite file, which holds the results alone. The all-time
// board and the latest day boards are worked out from them and kept in memory for ranks and top
// lists, so only one process may use the file.
#pragma once

#include "apps/leaderboard-server/BoardIndex.h"
#include "apps/leaderboard-server/GroupCommit.h"
#include "apps/leaderboard-server/ResultStore.h"
#include "apps/leaderboard-server/SqliteConnection.h"

#include <atomic>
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
  explicit SqliteResultStore(const std::filesystem::path& path);

  size_t AddAll(std::span<const ResultRecord> records) override;
  std::vector<Standing> Top(std::string_view board, size_t count) override;
  std::optional<Neighbourhood> Around(std::string_view board, std::string_view email) override;

 private:
  // Stores a group of uploads in one transaction and mirrors what it changed.
  void CommitGroup(std::span<GroupCommit::Request* const> group);
  // These run with `_writer` held, so no write commits between reading a board and mirroring it.
  // At start the all-time board and the days of the newest results are read in one pass over the
  // results, so the first ask for today's list after a restart holds back no upload.
  void LoadBoardsAtStart();
  void LoadDayBoard(std::string_view board);
  void Publish(const std::vector<Standing>& added);
  // Runs `read` on the board in memory, reading it from SQLite first when it is not there.
  template <typename Read>
  auto ReadBoard(std::string_view board, Read read);
  void CheckpointUntilStopped(std::stop_token stop);
  // The writer's own pass, with `_writer` held, that lets the WAL start again from its beginning.
  void RewindWal();

  // Reads come from the boards in memory, so SQLite has one connection that writes, and reads
  // only to load a board; it is used with `_writer` held.
  SqliteConnection _db;
  std::mutex _writer;
  // Boards in memory, each in step with what is committed; taken after `_writer` when both are.
  std::shared_mutex _boardsMutex;
  std::map<std::string, BoardIndex, std::less<>> _boards;
  GroupCommit _uploads{[this](std::span<GroupCommit::Request* const> group) { CommitGroup(group); }};
  SqliteConnection _checkpointConnection;
  // Set by the checkpointer once it has copied nearly all of a WAL past its bound.
  std::atomic<bool> _rewindDue = false;
  std::mutex _checkpointMutex;
  std::condition_variable_any _checkpointWake;
  std::jthread _checkpointer;  // last, so it stops before the members it uses go
};

}  // namespace leaderboard_server
