// The leaderboard server's five operations, the time stamp rules and the preference keys of the
// leaderboard. Every operation returns at once; callbacks run later on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Leaderboard {
class User;
}

class LeaderboardApi {
 public:
  // Server time (UTC + 3 h) held as a plain date-time, with no zone attached.
  using DateTime = std::chrono::sys_seconds;
  using Callback = std::function<void()>;
  using TextCallback = std::function<void(const std::string& body)>;
  using UtcClock = std::function<std::chrono::system_clock::time_point()>;
  // How an upload ended. Stored: the server has the result. Refused: 400, 413 or 422, an answer
  // about the record itself, which the same record would get again. TryLater: every other answer
  // (401, 403, 404, 405, 408, 429, 5xx, a redirect) and no answer at all: they say nothing about
  // the record, so sending it again may work.
  enum class ResultOutcome { Stored, TryLater, Refused };
  // `status` is the answer's code, 0 when none arrived; `reason` what the answer gave as its
  // cause (the "error" member of a JSON body, else the body as the log shows it).
  using OutcomeCallback =
      std::function<void(ResultOutcome outcome, int status, const std::string& reason)>;

  static constexpr std::string_view pendingEmailKey = "pending_email";
  static constexpr std::string_view pendingScoreKey = "pending_score";
  static constexpr std::string_view pendingDateKey = "pending_date";
  static constexpr std::string_view savedScoreKey = "saved_score";
  static constexpr std::string_view savedScoreTodayKey = "saved_score";
  static constexpr std::string_view savedScoreDateKey = "saved_score_date";
  static constexpr std::string_view savedEmailKey = "saved_email";
  static constexpr std::string_view dateFormat = "yyyy-MM-ddTHH:mm:ss";
  static constexpr std::chrono::hours kServerTimeOffset{3};
  static constexpr DateTime kMinDate{
      std::chrono::sys_days(std::chrono::year{1} / 1 / 1).time_since_epoch()};

  // Success (Stored): status 200, 201, or the server's own 302 that names no other place,
  // whatever the body. A 302 with a Location is a redirect of a server that moved or of a portal.
  static void SendResult(const std::string& email, int score, const std::string& date,
                         Callback callback, Callback failcallback);
  static void SendResult(const std::string& email, int score, const std::string& date,
                         OutcomeCallback done);
  // Success: status 200 or 201 with a body that is not empty.
  static void GetTop10(TextCallback callback, Callback failcallback);
  static void GetTop10Today(TextCallback callback, Callback failcallback);
  // Success: status 200 exactly with a body that is not empty.
  static void GetNeighbors(const Leaderboard::User& user, TextCallback callback,
                           Callback failcallback);
  static void GetNeighbors(const std::string& email, int score, const std::string& date,
                           TextCallback callback, Callback failcallback);
  // The server places the player by `todayBestScore`, the best of the day the device has booked.
  static void GetNeighborsToday(const std::string& email, int todayBestScore,
                                TextCallback callback, Callback failcallback);

  static DateTime GetDate();
  static std::string GetStringDate() { return FormatDate(GetDate()); }
  static std::string FormatDate(DateTime date);
  // Throws std::invalid_argument for text that is not exactly a valid dateFormat stamp.
  static DateTime ConvertToDateTime(std::string_view text);
  // Whole days from the current server day to the day of `date` (negative for the past).
  static long long DaysFromToday(DateTime date);

  // The clock GetDate reads; the system clock unless a test sets another. Empty restores it.
  static void SetClock(UtcClock clock);

 private:
  static std::string CreateUserJson(const std::string& email, int score, const std::string& date);
};
