// Results that can never be stored: refused by the server for a fault of the record itself, or
// found broken in the preference store. They are kept, one JSON object a line, in
// refused-results.jsonl in the data folder, never only deleted.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace RefusedResults {

inline constexpr const char* kFileName = "refused-results.jsonl";

// Appends {"Email", "Score", "PostStamp", "status", "reason", "refused"}: the record's values as
// they were stored, the server's status (null when no server was asked), why, and when (server
// time). False, with the failure logged, when the file cannot be written: the caller then keeps
// the record where it was.
bool Keep(const nlohmann::json& email, const nlohmann::json& score, const nlohmann::json& stamp,
          std::optional<int> status, const std::string& reason);

std::filesystem::path File();

}  // namespace RefusedResults
