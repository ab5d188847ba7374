// Every result the game has sent and the standings built from them: one board for all time and
// one per server day, each holding every player's best result. Kept in SQLite or PostgreSQL.
#pragma once

#include "apps/leaderboard-server/ResultRecord.h"
#include "apps/leaderboard-server/Standing.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace leaderboard_server {

class ResultStore {
 public:
  // The all-time board; day boards are named by their "yyyy-MM-dd" date.
  static constexpr std::string_view kAllTime = "all";

  virtual ~ResultStore() = default;

  // False when the same e-mail, score and stamp is already stored (a resend). A result without
  // an e-mail is kept but stands on no board.
  bool Add(const ResultRecord& record) { return AddAll({&record, 1}) == 1; }
  // Adds many results in one transaction; returns how many were new.
  virtual size_t AddAll(std::span<const ResultRecord> records) = 0;

  // Best first; equal scores in the order they were first reached.
  virtual std::vector<Standing> Top(std::string_view board, size_t count) = 0;
  // Empty when the player has no result on the board.
  virtual std::optional<Neighbourhood> Around(std::string_view board, std::string_view email) = 0;
};

// True for a "postgresql://" or "postgres://" URI; anything else names a SQLite file.
bool IsPostgresUri(std::string_view database);

// Opens the store `database` names, creating or upgrading its schema; throws std::runtime_error
// with one readable line when it cannot be used.
std::unique_ptr<ResultStore> OpenResultStore(const std::string& database);

}  // namespace leaderboard_server
