/*
 * Builds the leaderboard requests, sends them over HTTP and turns the answers into callbacks; it
 * also holds the date arithmetic that the requests and the saved record share. Request fills in
 * URL, credential and time limits from the current settings. The list queries then go through
 * Exchange, which judges the answer with the predicate it is given, while an upload goes straight
 * to Http::Send and is sorted by OutcomeOf. With an empty endpoint both routes hand over to
 * UnconfiguredServer instead of sending. The one piece of state here is the clock behind GetDate,
 * so replacing it also moves the "today" that DaysFromToday counts from.
 */
#include "game/leaderboard/LeaderboardApi.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "game/leaderboard/BodyForLog.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/UnconfiguredServer.h"
#include "game/leaderboard/User.h"

namespace {

using namespace std::chrono;

// Built on the first call. An empty function is a valid value and makes GetDate fall back to the
// system clock.
LeaderboardApi::UtcClock& Clock() {
  static LeaderboardApi::UtcClock clock;
  return clock;
}

// GET requests carry the credential only; POST requests also say they exchange JSON.
enum class Headers { CredentialOnly, Json };

// The settings are read anew for each request, so LeaderboardConfig::Use takes effect from the
// next one. `path` is appended as it stands: the endpoint has to end in "/" already, and a query
// in `path` has to be encoded by the caller.
engine::HttpRequest Request(const char* method, std::string_view path, Headers headers) {
  const LeaderboardConfig& config = LeaderboardConfig::Current();
  engine::HttpRequest request;
  request.method = method;
  request.url = config.apiEndpoint + std::string(path);
  request.headers.push_back({"Authorization", config.apiAuthorization});
  if (headers == Headers::Json) {
    request.headers.push_back({"Accept", "*/*"});
    request.headers.push_back({"Content-Type", "application/json"});
  }
  request.caFile = config.caFile;
  request.connectTimeout = config.connectTimeout;
  request.totalTimeout = config.totalTimeout;
  return request;
}

using Succeeded = bool (*)(const engine::HttpResponse&);

LeaderboardApi::ResultOutcome OutcomeOf(const engine::HttpResponse& r) {
  using Outcome = LeaderboardApi::ResultOutcome;
  // Bad request, payload too large, unprocessable: the record itself is at fault. Any other
  // refusal (a token, a path, a method, a time-out, a rate) is the sender's or the server's.
  constexpr int kRecordFaults[] = {400, 413, 422};
  // This test comes first because a status means something only once an answer has arrived.
  if (!r.Arrived()) return Outcome::TryLater;
  // A 302 counts as stored only with an empty Location; one that names a place falls through to
  // TryLater, and the record stays owed.
  if (r.status == 200 || r.status == 201 || (r.status == 302 && r.location.empty()))
    return Outcome::Stored;
  if (std::ranges::find(kRecordFaults, r.status) != std::end(kRecordFaults))
    return Outcome::Refused;
  return Outcome::TryLater;
}

std::string ReasonOf(const engine::HttpResponse& r) {
  if (!r.Arrived()) return "no answer";
  // With exceptions off, text that is not JSON yields a discarded value, for which is_object() is
  // false, so the raw body is reported instead. {"error":"bad score"} gives "bad score";
  // {"error":5} gives the whole body, since the member is not a string.
  const nlohmann::json body = nlohmann::json::parse(r.body, nullptr, false);
  if (body.is_object()) {
    if (const auto error = body.find("error"); error != body.end() && error->is_string())
      return BodyForLog(error->get<std::string>());
  }
  return BodyForLog(r.body);
}

bool TopListArrived(const engine::HttpResponse& r) {
  return r.Arrived() && (r.status == 200 || r.status == 201) && !r.body.empty();
}
bool NeighboursArrived(const engine::HttpResponse& r) {
  return r.Arrived() && r.status == 200 && !r.body.empty();
}

void LogNeighbourResponse(const engine::HttpResponse& r) {
  // "null?" asks whether the answer is missing, so "False" is logged when one did arrive.
  engine::Log::Infof("got response, null? = {}", r.Arrived() ? "False" : "True");
  if (r.Arrived()) engine::Log::Infof("status = {}, text = {}", r.status, BodyForLog(r.body));
}

// Sends `request` and calls exactly one of the callbacks; absent callbacks are skipped.
void Exchange(engine::HttpRequest request, Succeeded succeeded, bool logNeighbours,
              LeaderboardApi::TextCallback callback, LeaderboardApi::Callback failcallback) {
  // Without a server the prepared request is dropped and only the failure callback goes on;
  // `callback` is not called.
  if (LeaderboardConfig::Current().apiEndpoint.empty()) {
    UnconfiguredServer::Fail(std::move(failcallback));
    return;
  }
  // The closure holds its own copies of the callbacks and flags, because Exchange has returned by
  // the time the answer comes.
  engine::Http::Send(std::move(request), [=](const engine::HttpResponse& response) {
    if (logNeighbours) LogNeighbourResponse(response);
    if (succeeded(response)) {
      if (callback) callback(response.body);
    } else if (failcallback) {
      failcallback();
    }
  });
}

// A query value as RFC 3986 asks: everything but the unreserved characters is %XX-encoded.
std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Encoding goes byte by byte, so a two-byte UTF-8 letter such as é becomes %C3%A9. The cast
      // keeps bytes above 0x7F from being formatted as negative numbers where char is signed.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

// The result brings its own quotes and escapes, so a template must not put quotes around it: a"b
// comes back as "a\"b".
std::string JsonString(const std::string& text) {
  // Bytes that are not UTF-8 become U+FFFD instead of aborting the send.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads `count` ASCII digits at `at`; -1 when any is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
  // The caller guarantees that at + count lies within the text. Four digits at most are asked for
  // here, so the value cannot overflow.
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

void LeaderboardApi::SendResult(const std::string& email, int score, const std::string& date,
                                Callback callback, Callback failcallback) {
  // Folds three outcomes into two callbacks: TryLater and Refused both end in `failcallback`. A
  // caller that has to tell them apart uses the other overload.
  SendResult(email, score, date,
             [callback = std::move(callback), failcallback = std::move(failcallback)](
                 ResultOutcome outcome, int, const std::string&) {
               const Callback& chosen = outcome == ResultOutcome::Stored ? callback : failcallback;
               if (chosen) chosen();
             });
}

void LeaderboardApi::SendResult(const std::string& email, int score, const std::string& date,
                                OutcomeCallback done) {
  engine::Log::Infof("Sending results: {}, {}, {}", email, score, date);
  if (LeaderboardConfig::Current().apiEndpoint.empty()) {
    // Reported as TryLater with status 0, the same as an answer that never came, so a result owed
    // to the server is kept rather than set aside as refused.
    UnconfiguredServer::Fail([done] {
      if (done) done(ResultOutcome::TryLater, 0, "no server is configured");
    });
    return;
  }
  engine::HttpRequest request = Request("POST", "user.create", Headers::Json);
  request.body = CreateUserJson(email, score, date);
  engine::Http::Send(std::move(request), [done = std::move(done)](const engine::HttpResponse& r) {
    if (done) done(OutcomeOf(r), r.status, ReasonOf(r));
  });
}

void LeaderboardApi::GetTop10(TextCallback callback, Callback failcallback) {
  Exchange(Request("GET", "user.scores", Headers::CredentialOnly), TopListArrived, false,
           std::move(callback), std::move(failcallback));
}

void LeaderboardApi::GetTop10Today(TextCallback callback, Callback failcallback) {
  Exchange(Request("GET", "user.today", Headers::CredentialOnly), TopListArrived, false,
           std::move(callback), std::move(failcallback));
}

void LeaderboardApi::GetNeighbors(const Leaderboard::User& user, TextCallback callback,
                                  Callback failcallback) {
  GetNeighbors(user.Email, static_cast<int>(user.Score), FormatDate(user.PostStamp),
               std::move(callback), std::move(failcallback));
}

void LeaderboardApi::GetNeighbors(const std::string& email, int score, const std::string& date,
                                  TextCallback callback, Callback failcallback) {
  engine::Log::Info("trying to get neighbors");
  engine::HttpRequest request = Request("POST", "user.neighbors", Headers::Json);
  // The body has the same form as an upload's; only the path makes it a query for neighbours.
  request.body = CreateUserJson(email, score, date);
  Exchange(std::move(request), NeighboursArrived, true, std::move(callback),
           std::move(failcallback));
}

void LeaderboardApi::GetNeighborsToday(const std::string& email, int todayBestScore,
                                       TextCallback callback, Callback failcallback) {
  engine::Log::Infof("trying to get neighbors today, score is {}", todayBestScore);
  const std::string path = fmt::format("user.neighbors.today?todayscore={}&email={}",
                                       todayBestScore, PercentEncoded(email));
  Exchange(Request("POST", path, Headers::Json), NeighboursArrived, true, std::move(callback),
           std::move(failcallback));
}

std::string LeaderboardApi::CreateUserJson(const std::string& email, int score,
                                           const std::string& date) {
  return fmt::format(R"({{"Email":{}, "Score":{}, "PostStamp":{}}})", JsonString(email), score,
                     JsonString(date));
}

LeaderboardApi::DateTime LeaderboardApi::GetDate() {
  const system_clock::time_point utc = Clock() ? Clock()() : system_clock::now();
  // The offset moves the day boundary to 21:00 UTC: 22:30:00.7 UTC on 5 March becomes 01:30:00 on
  // 6 March. Fractions of a second are cut because the stamp has no place for them.
  return floor<seconds>(utc) + kServerTimeOffset;
}

std::string LeaderboardApi::FormatDate(DateTime date) {
  // floor, unlike a plain duration cast, also rounds down before 1970, so the time of day left
  // over is never negative.
  const sys_days day = floor<days>(date);
  const year_month_day ymd(day);
  const hh_mm_ss time(date - day);
  // The zero padding is what lets ConvertToDateTime read the stamp back, since it expects fixed
  // positions: kMinDate is written as 0001-01-01T00:00:00.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

LeaderboardApi::DateTime LeaderboardApi::ConvertToDateTime(std::string_view text) {
  auto invalid = [&] {
    return std::invalid_argument(
        fmt::format("\"{}\" is not a date-time written as {}", BodyForLog(text), dateFormat));
  };
  constexpr std::array<std::pair<size_t, char>, 5> kSeparators{
      {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}}};
  // The length is checked before any indexing; the fixed positions used below all lie within these
  // 19 characters.
  if (text.size() != dateFormat.size()) throw invalid();
  for (auto [at, separator] : kSeparators) {
    if (text[at] != separator) throw invalid();
  }
  const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  const year_month_day ymd{year{y}, month(static_cast<unsigned>(mo)),
                           day(static_cast<unsigned>(d))};
  // Digits reports a bad field as -1, and a month or day built from that holds an unspecified
  // value, so the signs are tested as well as ok(). ok() turns down dates such as 2023-02-29; year
  // 0 is valid to chrono and needs its own test. Hour 24 and second 60 are rejected.
  if (y < 1 || mo < 0 || d < 0 || !ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 59) {
    throw invalid();
  }
  return sys_days(ymd) + hours(h) + minutes(mi) + seconds(s);
}

long long LeaderboardApi::DaysFromToday(DateTime date) {
  // Both sides are cut to their day before subtracting, so calendar days are counted, not spans of
  // 24 hours: at 00:01, a stamp from 23:59 the evening before gives -1.
  return (floor<days>(date) - floor<days>(GetDate())).count();
}

void LeaderboardApi::SetClock(UtcClock clock) {
  Clock() = std::move(clock);
}
