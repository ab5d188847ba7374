#include "apps/leaderboard-server/ResultRecord.h"

#include "apps/leaderboard-server/BadRequest.h"

#include <gtest/gtest.h>

namespace leaderboard_server {
namespace {

TEST(ResultRecordTest, ReadsTheRecordTheGameSends) {
  const ResultRecord record =
      ParseResultRecord(R"({"Email": "игрок@почта.рф", "Score": 2147483647, "PostStamp": )"
                        R"("2026-12-23T10:00:00", "Extra": [1]})");
  EXPECT_EQ(record.email, "игрок@почта.рф");
  EXPECT_EQ(record.score, 2147483647);
  EXPECT_EQ(record.postStamp, "2026-12-23T10:00:00");
}

TEST(ResultRecordTest, RefusesBodiesItCannotStore) {
  const std::string longEmail(kMaxEmailBytes + 1, 'a');
  const struct {
    std::string body;
    const char* reason;
  } cases[] = {
      {R"({"Email": )", "malformed JSON"},
      {"", "malformed JSON"},
      {R"(["a@b.ru", 5, "2026-12-23T10:00:00"])", "the body must be a JSON object"},
      {R"({"Score": 5, "PostStamp": "2026-12-23T10:00:00"})", "missing member \"Email\""},
      {R"({"Email": "a@b.ru", "PostStamp": "2026-12-23T10:00:00"})", "missing member \"Score\""},
      {R"({"Email": "a@b.ru", "Score": 5})", "missing member \"PostStamp\""},
      {R"({"email": "a@b.ru", "Score": 5, "PostStamp": "2026-12-23T10:00:00"})",
       "missing member \"Email\""},
      {R"({"Email": 7, "Score": 5, "PostStamp": "2026-12-23T10:00:00"})",
       "\"Email\" must be a string"},
      {R"({"Email": "a@b.ru", "Score": "5", "PostStamp": "2026-12-23T10:00:00"})",
       "\"Score\" must be an integer"},
      {R"({"Email": "a@b.ru", "Score": 5.5, "PostStamp": "2026-12-23T10:00:00"})",
       "\"Score\" must be an integer"},
      {R"({"Email": "a@b.ru", "Score": -1, "PostStamp": "2026-12-23T10:00:00"})",
       "\"Score\" must be between 0 and 2147483647"},
      {R"({"Email": "a@b.ru", "Score": 2147483648, "PostStamp": "2026-12-23T10:00:00"})",
       "\"Score\" must be between 0 and 2147483647"},
      {R"({"Email": "a@b.ru", "Score": 18446744073709551615, "PostStamp": "2026-12-23T10:00:00"})",
       "\"Score\" must be between 0 and 2147483647"},
      {R"({"Email": "a@b.ru", "Score": 5, "PostStamp": null})", "\"PostStamp\" must be a string"},
      {R"({"Email": "a@b.ru", "Score": 5, "PostStamp": "23.12.2026 10:00"})",
       "\"PostStamp\" must be a date-time written as yyyy-MM-ddTHH:mm:ss"},
      {R"({"Email": ")" + longEmail + R"(", "Score": 5, "PostStamp": "2026-12-23T10:00:00"})",
       "\"Email\" is longer than 254 bytes"},
      {R"({"Email": "a\u0000@b.ru", "Score": 5, "PostStamp": "2026-12-23T10:00:00"})",
       "\"Email\" holds a NUL character"},
  };
  for (const auto& c : cases) {
    try {
      ParseResultRecord(c.body);
      ADD_FAILURE() << "accepted " << c.body;
    } catch (const BadRequest& error) {
      EXPECT_STREQ(error.what(), c.reason) << c.body;
    }
  }
}

TEST(ResultRecordTest, ReadsAScoreFromQueryText) {
  EXPECT_EQ(ParseScoreText("0"), 0);
  EXPECT_EQ(ParseScoreText("2147483647"), 2147483647);
  for (const char* bad : {"", "-1", "2147483648", "12a", " 12", "+5", "1e3"}) {
    EXPECT_THROW(ParseScoreText(bad), BadRequest) << bad;
  }
}

}  // namespace
}  // namespace leaderboard_server
