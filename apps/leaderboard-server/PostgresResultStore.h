// The store of any number of server instances on one PostgreSQL database. The database holds
// everything; an instance keeps only copies of the boards it ranks on, brought up to date before
// each answer, so all instances answer alike.
// Uploads that arrive while a transaction commits go together into the next one, sent in one
// round trip, so an instance pays one WAL flush for many results.
#pragma once

#include "apps/leaderboard-server/GroupCommit.h"
#include "apps/leaderboard-server/PostgresBoards.h"
#include "apps/leaderboard-server/PostgresPool.h"
#include "apps/leaderboard-server/ResultStore.h"

#include <string>

namespace leaderboard_server {

class PostgresResultStore final : public ResultStore {
 public:
  // Connects and migrates at once; throws std::runtime_error with one readable line when the URI,
  // the database or the user's rights will not do.
  PostgresResultStore(const std::string& uri, size_t connections);

  size_t AddAll(std::span<const ResultRecord> records) override;
  std::vector<Standing> Top(std::string_view board, size_t count) override;
  std::optional<Neighbourhood> Around(std::string_view board, std::string_view email) override;

 private:
  void CommitGroup(std::span<GroupCommit::Request* const> group);

  PostgresPool _pool;
  PostgresBoards _boards{_pool};
  GroupCommit _uploads{
      [this](std::span<GroupCommit::Request* const> group) { CommitGroup(group); }};
};

}  // namespace leaderboard_server
