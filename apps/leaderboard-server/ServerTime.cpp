/*
 * Converts between UTC instants and the server's local text forms by shifting a fixed offset:
 * added when an instant becomes a day, subtracted when a stamp becomes an instant. Stamps are read
 * by fixed character positions, so IsStamp must accept a text before StampInstant may be given it.
 */
#include "apps/leaderboard-server/ServerTime.h"

#include <fmt/format.h>

#include <array>

namespace leaderboard_server {
namespace {

// No daylight-saving rule: the offset never changes.
constexpr std::chrono::hours kServerOffset{3};

// Reads the digits of text[from, from + count); -1 when any of them is not an ASCII digit.
int Digits(std::string_view text, size_t from, size_t count) {
  // The range is not checked against the text's length; callers make sure of that first.
  int value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::chrono::year_month_day DateOf(std::string_view text) {
  return {std::chrono::year{Digits(text, 0, 4)},
          std::chrono::month{static_cast<unsigned>(Digits(text, 5, 2))},
          std::chrono::day{static_cast<unsigned>(Digits(text, 8, 2))}};
}

}  // namespace

ServerClock SystemClock() {
  return [] { return std::chrono::system_clock::now(); };
}

std::string ServerDay(std::chrono::system_clock::time_point utc) {
  // The offset goes on before rounding down to a day: 22:30 UTC on 31 May is 01:30 on 1 June here,
  // giving "06-01" as month and day.
  const auto day = std::chrono::floor<std::chrono::days>(utc + kServerOffset);
  const std::chrono::year_month_day date{day};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

bool IsStamp(std::string_view text) {
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  // The length test comes first because the loop and Digits index the text without bounds checks.
  if (text.size() != kShape.size()) return false;
  for (size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] != 'd' && text[i] != kShape[i]) return false;
  }
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  const std::array parts{year, month, day, hour, minute, second};
  // Digits' -1 must be caught before DateOf casts month and day to unsigned.
  for (int part : parts) {
    if (part < 0) return false;
  }
  // ok() applies the calendar, refusing 2023-02-29. It would accept year 0, hence the separate
  // test; a leap second written as 60 is refused.
  return year >= 1 && DateOf(text).ok() && hour <= 23 && minute <= 59 && second <= 59;
}

std::chrono::sys_seconds StampInstant(std::string_view stamp) {
  using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
  const std::chrono::sys_days day{DateOf(stamp)};
  return day + hours{Digits(stamp, 11, 2)} + minutes{Digits(stamp, 14, 2)} +
         seconds{Digits(stamp, 17, 2)} - kServerOffset;
}

}  // namespace leaderboard_server
