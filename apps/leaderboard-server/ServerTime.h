// The leaderboard's clock: UTC plus a fixed three hours, and the one text form of a time stamp
// ("yyyy-MM-ddTHH:mm:ss", no fraction, no zone).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace leaderboard_server {

// Returns the current UTC time; tests replace it to cross day boundaries.
using ServerClock = std::function<std::chrono::system_clock::time_point()>;

ServerClock SystemClock();

// "yyyy-MM-dd" of server time at the UTC instant `utc`.
std::string ServerDay(std::chrono::system_clock::time_point utc);

// True when `text` is a real calendar date-time written exactly as "yyyy-MM-ddTHH:mm:ss".
bool IsStamp(std::string_view text);

// The UTC instant a valid stamp names in server time.
std::chrono::sys_seconds StampInstant(std::string_view stamp);

// The "yyyy-MM-dd" part of a valid stamp.
inline std::string_view DayOfStamp(std::string_view stamp) {
  return stamp.substr(0, 10);
}

}  // namespace leaderboard_server
