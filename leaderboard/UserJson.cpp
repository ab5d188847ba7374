/*
 * Turns a parsed JSON array into User objects, checking types and ranges on the way. ReadUsers
 * hands each element to ReadUser, which looks members up by name without regard to case and leaves
 * a field at its default when the member is missing or null. A malformed element throws, so the
 * caller gets either the full list or an exception, never a part.
 */
#include "leaderboard/UserJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace Leaderboard {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so "Id" does not match "Ids".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

[[noreturn]] void Malformed(std::string_view what) {
  throw std::invalid_argument(fmt::format("malformed user: {}", what));
}

// The bounds must satisfy lowest <= 0 <= highest, because the unsigned branch compares only with
// highest. For an Id, 3000000000 is above 2147483647 and is refused; 1.0 is stored as a float,
// matches neither branch and is refused too.
std::int64_t Integer(const nlohmann::json& value, std::int64_t lowest, std::int64_t highest,
                     std::string_view name) {
  bool inRange = false;
  // Tested first because is_number_integer is also true for unsigned values, and one above the
  // signed maximum would not survive the read as int64.
  if (value.is_number_unsigned()) {
    inRange = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    inRange = number >= lowest && number <= highest;
  }
  if (!inRange) Malformed(fmt::format("\"{}\" is not an integer in range", name));
  return value.get<std::int64_t>();
}

// The stamp form, optionally with a fraction of a second, which is dropped.
LeaderboardApi::DateTime Stamp(const nlohmann::json& value) {
  if (!value.is_string()) Malformed("\"PostStamp\" is not a string");
  std::string_view text = value.get_ref<const std::string&>();
  const size_t length = LeaderboardApi::dateFormat.size();
  // At least one digit must follow the dot. Any other tail stays on the text and goes to the
  // conversion with it.
  if (text.size() > length + 1 && text[length] == '.' &&
      std::all_of(text.begin() + length + 1, text.end(),
                  [](char c) { return c >= '0' && c <= '9'; })) {
    text = text.substr(0, length);
  }
  return LeaderboardApi::ConvertToDateTime(text);
}

std::shared_ptr<User> ReadUser(const nlohmann::json& object) {
  if (!object.is_object()) Malformed("not a JSON object");
  auto user = std::make_shared<User>();
  using Limits32 = std::numeric_limits<std::int32_t>;
  using Limits64 = std::numeric_limits<std::int64_t>;
  // A null member counts as missing.
  auto member = [&object](std::string_view name) -> const nlohmann::json* {
    const nlohmann::json* found = FindMemberIgnoringCase(object, name);
    return found && !found->is_null() ? found : nullptr;
  };
  if (const auto* id = member("Id")) {
    user->Id = static_cast<std::int32_t>(Integer(*id, Limits32::min(), Limits32::max(), "Id"));
  }
  if (const auto* email = member("Email")) {
    if (!email->is_string()) Malformed("\"Email\" is not a string");
    user->Email = email->get<std::string>();
  }
  if (const auto* score = member("Score")) {
    user->Score = Integer(*score, Limits64::min(), Limits64::max(), "Score");
  }
  if (const auto* stamp = member("PostStamp")) user->PostStamp = Stamp(*stamp);
  return user;
}

}  // namespace

// Expects an object. The result points into it and lives no longer than that member. If several
// spellings are present the first in key order wins, so "ID" comes before "id".
const nlohmann::json* FindMemberIgnoringCase(const nlohmann::json& object, std::string_view name) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (SameIgnoringCase(it.key(), name)) return &it.value();
  }
  return nullptr;
}

std::vector<std::shared_ptr<User>> ReadUsers(const nlohmann::json& users) {
  if (!users.is_array()) throw std::invalid_argument("the user list is not a JSON array");
  std::vector<std::shared_ptr<User>> read;
  for (const nlohmann::json& user : users) read.push_back(ReadUser(user));
  return read;
}

}  // namespace Leaderboard
