/*
 * Adds one JSON line to the file of refused results by reading the whole file, appending in memory
 * and writing it back. Exceptions from the file work are logged and become a false return.
 */
#include "game/leaderboard/RefusedResults.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "game/leaderboard/LeaderboardApi.h"

std::filesystem::path RefusedResults::File() {
  return engine::DataDirectory::Path() / kFileName;
}

bool RefusedResults::Keep(const nlohmann::json& email, const nlohmann::json& score,
                          const nlohmann::json& stamp, std::optional<int> status,
                          const std::string& reason) {
  // The ordered variant writes the members in the order they are assigned.
  nlohmann::ordered_json line;
  line["Email"] = email;
  line["Score"] = score;
  line["PostStamp"] = stamp;
  line["status"] = status ? nlohmann::ordered_json(*status) : nlohmann::ordered_json();
  line["reason"] = reason;
  line["refused"] = LeaderboardApi::GetStringDate();
  try {
    const std::filesystem::path file = File();
    // Rewritten whole, so that a kill leaves the old list or the new one.
    std::string contents = engine::AtomicFile::Read(file).value_or("");
    // Closes a last line that lacks its newline, so two records never share a line.
    if (!contents.empty() && contents.back() != '\n') contents += '\n';
    // Indent -1 keeps the record on one line; invalid UTF-8 is replaced, where the default handler
    // would throw.
    contents += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    engine::AtomicFile::Write(file, contents);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Errorf("The refused result could not be kept: {}", error.what());
    return false;
  }
}
