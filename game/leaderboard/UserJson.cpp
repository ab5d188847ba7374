/*
 * Converts parsed JSON into User objects and refuses what does not fit, rather than falling back
 * to defaults. ReadUsers walks the array, ReadUser looks up each member regardless of letter case,
 * and Integer and Stamp check and convert the values. Nothing is caught here, so one malformed
 * user rejects the whole list.
 */
#include "game/leaderboard/UserJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>

#include "game/leaderboard/BodyForLog.h"

namespace Leaderboard {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form also compares the lengths, so a prefix does not match. The casts are
  // needed because tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Being noreturn lets Integer end in this call without returning a value.
[[noreturn]] void Malformed(std::string_view what) {
  throw std::invalid_argument(fmt::format("malformed user: {}", what));
}

// An integer in range; a number written with a fraction counts when the fraction is zero (5.0).
std::int64_t Integer(const nlohmann::json& value, std::int64_t lowest, std::int64_t highest,
                     std::string_view name) {
  // Must be tested first, since is_number_integer is also true for unsigned values, and one above
  // the signed range would wrap in get<std::int64_t>. `lowest` is not checked here, so it must not
  // be above zero, and `highest` must not be negative.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest))
      return value.get<std::int64_t>();
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= lowest && number <= highest) return number;
  } else if (value.is_number_float()) {
    // highest + 1 is a power of two, so the upper bound is exact in a double.
    const double number = value.get<double>();
    // 5.0 passes and 5.5 fails on trunc. For the 64-bit limit the cast already rounds up to 2^63
    // and adding 1 changes nothing, so the strict comparison is what keeps 2^63 itself out of the
    // cast below.
    if (std::trunc(number) == number && number >= static_cast<double>(lowest) &&
        number < static_cast<double>(highest) + 1.0)
      return static_cast<std::int64_t>(number);
  }
  Malformed(fmt::format("\"{}\" is not an integer in range", name));
}

// True for empty text, which ZoneOffset relies on when a zone has no minutes.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Needs at least two characters, both digits; ZoneOffset checks this before calling.
int TwoDigits(std::string_view text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// The zone suffix of an ISO 8601 stamp as an offset from UTC: "Z", "+HH:MM", "+HHMM" or "+HH"
// (or with "-"). Throws for anything else.
std::chrono::minutes ZoneOffset(std::string_view zone) {
  if (zone == "Z" || zone == "z") return std::chrono::minutes(0);
  const auto unknown = [zone] {
    Malformed(fmt::format("\"PostStamp\" has an unknown zone \"{}\"", BodyForLog(zone)));
  };
  // The length test makes both substr calls below valid: "+05" has exactly two hour digits and
  // leaves the minutes empty.
  if (zone.size() < 3 || (zone[0] != '+' && zone[0] != '-')) unknown();
  const std::string_view hours = zone.substr(1, 2);
  std::string_view minutes = zone.substr(3);
  // "+05:30" leaves ":30", which becomes "30" as in "+0530". A colon without two digits after it
  // fails the size test that follows.
  if (minutes.size() == 3 && minutes[0] == ':') minutes.remove_prefix(1);
  if ((!minutes.empty() && minutes.size() != 2) || !AllDigits(hours) || !AllDigits(minutes))
    unknown();
  const int h = TwoDigits(hours);
  const int m = minutes.empty() ? 0 : TwoDigits(minutes);
  if (h > 23 || m > 59) unknown();
  const std::chrono::minutes offset = std::chrono::hours(h) + std::chrono::minutes(m);
  // "+05:30" gives 330 minutes and "-03" gives -180.
  return zone[0] == '-' ? -offset : offset;
}

// The stamp form, optionally with a fraction of a second (dropped) and a zone. A stamp without a
// zone is server time already; one with a zone is turned into server time.
LeaderboardApi::DateTime Stamp(const nlohmann::json& value) {
  if (!value.is_string()) Malformed("\"PostStamp\" is not a string");
  const std::string_view text = value.get_ref<const std::string&>();
  const size_t length = LeaderboardApi::dateFormat.size();
  // The length is clamped because substr throws when it starts past the end. A stamp that is too
  // short goes on to ConvertToDateTime with an empty rest.
  std::string_view rest = text.substr(std::min(length, text.size()));
  if (rest.size() > 1 && rest[0] == '.') {
    // For ".123Z" the search stops at 4 and leaves "Z"; when the digits run to the end, npos is
    // clamped to the size and nothing is left. A lone "." skips this block and is refused as a
    // zone.
    const size_t fraction = std::min(rest.find_first_not_of("0123456789", 1), rest.size());
    if (fraction == 1) Malformed("\"PostStamp\" has an empty fraction");
    rest.remove_prefix(fraction);
  }
  const LeaderboardApi::DateTime local = LeaderboardApi::ConvertToDateTime(text.substr(0, length));
  if (rest.empty()) return local;
  // Subtracting the offset gives UTC, and adding the server's offset gives server time:
  // 12:00+02:00 is 10:00 UTC before the last step.
  return local - ZoneOffset(rest) + LeaderboardApi::kServerTimeOffset;
}

std::shared_ptr<User> ReadUser(const nlohmann::json& object) {
  if (!object.is_object()) Malformed("not a JSON object");
  // The default constructor sets PostStamp to the current server time, so that is what a user
  // without a stamp keeps.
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

// `object` must be a JSON object, as key() throws for array elements. The first match wins, and
// since keys are kept sorted, "Email" is found before "email". The pointer refers into `object`
// and must not outlive it.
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
