#include "apps/leaderboard-server/PostgresConnection.h"

#include "apps/leaderboard-server/StoreUnavailable.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace leaderboard_server {
namespace {

// A request waits at most this long on one statement (or on a row another one locked) before it
// is answered 503; a healthy statement takes well under a millisecond.
const char* const kSessionSettings = "SET statement_timeout = '3s'; SET lock_timeout = '3s'";
// Seconds; libpq's smallest. A URI may set its own.
const char* const kConnectTimeoutSeconds = "2";

// libpq's messages end in a newline and may hold a hint on a second line.
std::string OneLine(const char* message) {
  std::string line;
  for (const char* c = message; c && *c; ++c) {
    if (*c == '\n' || *c == '\t') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += *c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Connection loss, shutdown, time-outs, too many connections, a lost serialization race: the
// same request may well succeed a moment later.
bool IsPassing(const char* sqlState) {
  if (!sqlState) return true;  // no answer from the server at all
  const std::string_view state(sqlState);
  for (std::string_view passing : {"08", "57", "53", "40"}) {
    if (state.starts_with(passing)) return true;
  }
  return false;
}

// Takes `result` over; throws unless the statement succeeded.
PostgresRows Checked(pg_conn* db, pg_result* result, std::string_view what) {
  const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return PostgresRows(result);
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const bool passing = PQstatus(db) == CONNECTION_BAD || IsPassing(state);
  // The primary message alone: the rest quotes the statement over several lines.
  const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const std::string message =
      fmt::format("PostgreSQL: {}: {}", what, primary ? primary : OneLine(PQerrorMessage(db)));
  PQclear(result);
  if (passing) throw StoreUnavailable(message);
  throw std::runtime_error(message);
}

}  // namespace

void PostgresRows::Clear::operator()(pg_result* result) const {
  PQclear(result);
}

PostgresRows::PostgresRows(pg_result* result) : _result(result) {}

int PostgresRows::Count() const {
  return PQntuples(_result.get());
}

std::int64_t PostgresRows::Int(int row, int column) const {
  const char* text = PQgetvalue(_result.get(), row, column);
  std::int64_t value = 0;
  std::from_chars(text, text + PQgetlength(_result.get(), row, column), value);
  return value;
}

std::string PostgresRows::Text(int row, int column) const {
  return {PQgetvalue(_result.get(), row, column),
          static_cast<size_t>(PQgetlength(_result.get(), row, column))};
}

void CheckPostgresUri(const std::string& uri) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
  if (!options) {
    const std::string reason = error ? OneLine(error) : "out of memory";
    PQfreemem(error);
    throw std::runtime_error("the PostgreSQL URI is not valid: " + reason);
  }
  bool hasPassword = false;
  for (const PQconninfoOption* option = options; option->keyword; ++option) {
    const std::string_view keyword(option->keyword);
    if ((keyword == "password" || keyword == "sslpassword") && option->val && *option->val) {
      hasPassword = true;
    }
  }
  PQconninfoFree(options);
  if (hasPassword) {
    throw std::runtime_error(
        "the PostgreSQL URI holds a password; give it in PGPASSWORD, a password file (PGPASSFILE, "
        "~/.pgpass) or a service file (PGSERVICEFILE) instead");
  }
}

PostgresConnection::PostgresConnection(const std::string& uri) {
  // Later keywords win, so the URI may override the defaults before it.
  const std::array<const char*, 4> keywords{"connect_timeout", "application_name", "dbname",
                                            nullptr};
  const std::array<const char*, 4> values{kConnectTimeoutSeconds, "leaderboard-server", uri.c_str(),
                                          nullptr};
  _db = PQconnectdbParams(keywords.data(), values.data(), 1);
  if (!_db) throw StoreUnavailable("PostgreSQL: out of memory");
  if (PQstatus(_db) != CONNECTION_OK) {
    const std::string message =
        fmt::format("PostgreSQL: cannot connect: {}", OneLine(PQerrorMessage(_db)));
    PQfinish(_db);
    throw StoreUnavailable(message);
  }
  try {
    Execute(kSessionSettings);
  } catch (...) {
    PQfinish(_db);
    throw;
  }
}

PostgresConnection::~PostgresConnection() {
  PQfinish(_db);
}

void PostgresConnection::Execute(const std::string& sql) {
  Checked(_db, PQexec(_db, sql.c_str()), "execute");
}

const std::string& PostgresConnection::Prepared(const std::string& sql) {
  auto prepared = _prepared.find(sql);
  if (prepared == _prepared.end()) {
    std::string name = fmt::format("s{}", _prepared.size());
    Checked(_db, PQprepare(_db, name.c_str(), sql.c_str(), 0, nullptr), "prepare");
    prepared = _prepared.emplace(sql, std::move(name)).first;
  }
  return prepared->second;
}

PostgresRows PostgresConnection::Query(const std::string& sql,
                                       const std::vector<std::string>& parameters) {
  const std::string& name = Prepared(sql);
  std::vector<const char*> values;
  values.reserve(parameters.size());
  for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
  return Checked(_db,
                 PQexecPrepared(_db, name.c_str(), static_cast<int>(values.size()), values.data(),
                                nullptr, nullptr, 0),
                 "query");
}

std::vector<PostgresRows> PostgresConnection::QueryEachInOneTransaction(
    const std::string& sql, const std::vector<std::vector<std::string>>& parameterSets) {
  const std::string& name = Prepared(sql);
  if (PQenterPipelineMode(_db) != 1) Checked(_db, nullptr, "pipeline");
  const auto sendPlain = [this](const char* statement) {
    return PQsendQueryParams(_db, statement, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
  };
  bool sent = sendPlain("BEGIN");
  for (const std::vector<std::string>& parameters : parameterSets) {
    std::vector<const char*> values;
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    sent = sent && PQsendQueryPrepared(_db, name.c_str(), static_cast<int>(values.size()),
                                       values.data(), nullptr, nullptr, 0) == 1;
  }
  sent = sent && sendPlain("COMMIT") && PQpipelineSync(_db) == 1;
  // Every result up to the sync is read, failed or not, so that the connection leaves the
  // pipeline in step; each statement's results end in a null.
  const size_t statements = parameterSets.size() + 2;
  std::vector<pg_result*> results;
  for (size_t nulls = 0; sent && PQstatus(_db) != CONNECTION_BAD && nulls <= statements;) {
    pg_result* result = PQgetResult(_db);
    if (result == nullptr) {
      ++nulls;
    } else if (PQresultStatus(result) == PGRES_PIPELINE_SYNC) {
      PQclear(result);
      break;
    } else {
      results.push_back(result);
    }
  }
  PQexitPipelineMode(_db);
  // The first failure is the one to tell; the statements after it were only skipped.
  const auto failed = std::find_if(results.begin(), results.end(), [](pg_result* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
  });
  if (failed != results.end() || results.size() != statements) {
    pg_result* reason = failed != results.end() ? *failed : nullptr;
    for (pg_result* result : results) {
      if (result != reason) PQclear(result);
    }
    Checked(_db, reason, "query");
  }
  std::vector<PostgresRows> rows;
  rows.reserve(results.size());
  for (pg_result* result : results) rows.emplace_back(result);
  return rows;
}

bool PostgresConnection::IsBroken() const {
  return PQstatus(_db) == CONNECTION_BAD;
}

}  // namespace leaderboard_server
