#include "apps/leaderboard-server/RequestBody.h"

#include "tests/apps/leaderboard-server/TestServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace leaderboard_server::testing {
namespace {

constexpr const char* kCreate = "/api/users/user.create";

// A valid result record padded with a member the server ignores to `bytes` in all.
std::string PaddedRecord(size_t bytes) {
  std::string record =
      R"({"Email": "a@b.ru", "Score": 5, "PostStamp": "2026-12-23T10:00:00", "Pad": ")";
  record.append(bytes - record.size() - 2, 'a');
  return record + "\"}";
}

httplib::Result PostChunked(httplib::SSLClient& client, const std::string& body) {
  return client.Post(
      kCreate,
      [&body](size_t, httplib::DataSink& sink) {
        for (size_t at = 0; at < body.size(); at += 4096) {
          sink.write(body.data() + at, std::min<size_t>(4096, body.size() - at));
        }
        sink.done();
        return true;
      },
      "application/json");
}

httplib::Result PostGzipped(httplib::SSLClient& client, const std::string& body) {
  client.set_compress(true);
  return client.Post(kCreate, body, "application/json");
}

TEST(RequestBodyTest, BodiesPastTheCapAreRefusedHoweverTheyAreSent) {
  TestServer server;
  const struct {
    const char* how;
    httplib::Result (*post)(httplib::SSLClient&, const std::string&);
    size_t bytes;
    int status;
  } cases[] = {
      {"chunked", PostChunked, kMaxBodyBytes, 302},
      {"chunked", PostChunked, kMaxBodyBytes + 1, 413},
      {"chunked", PostChunked, 100 * 1024, 413},
      // A few kilobytes on the wire that inflate past the cap.
      {"gzip", PostGzipped, kMaxBodyBytes, 302},
      {"gzip", PostGzipped, kMaxBodyBytes + 1, 413},
      {"gzip", PostGzipped, 8 * 1024 * 1024, 413},
  };
  int stored = 0;
  for (const auto& c : cases) {
    const auto client = server.AuthorizedClient();
    const auto result = c.post(*client, PaddedRecord(c.bytes));
    // The server closes after refusing, so a client still sending may see the connection reset.
    if (!result && c.status == 413) continue;
    ASSERT_TRUE(result) << c.how << " " << c.bytes;
    EXPECT_EQ(result->status, c.status) << c.how << " " << c.bytes << ": " << result->body;
    if (result->status == 302 && result->body == R"({"stored":true})") ++stored;
  }
  EXPECT_EQ(stored, 1);  // the same record twice within the cap, nothing past it
  const auto top = server.AuthorizedClient()->Get("/api/users/user.scores");
  ASSERT_TRUE(top);
  EXPECT_EQ(nlohmann::json::parse(top->body).size(), 1u);
}

TEST(RequestBodyTest, ABodyInACodingOtherThanTheKnownOnesIsRefusedWith415) {
  TestServer server;
  const struct {
    const char* coding;
    int status;
  } cases[] = {{"identity", 302}, {"compress", 415}, {"zstd", 415}, {"gzip, br", 415}};
  for (const auto& c : cases) {
    const auto result = server.AuthorizedClient()->Post(
        kCreate, {{"Content-Encoding", c.coding}}, PaddedRecord(100), "application/json");
    ASSERT_TRUE(result) << c.coding;
    EXPECT_EQ(result->status, c.status) << c.coding << ": " << result->body;
  }
}

}  // namespace
}  // namespace leaderboard_server::testing
