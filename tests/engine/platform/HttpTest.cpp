#include "engine/platform/Http.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/UnavailableHttp.h"

namespace engine {
namespace {

class HttpTest : public testing::Test {
 protected:
  void SetUp() override { Http::Reset(); }
  void TearDown() override { Http::Reset(); }
};

TEST_F(HttpTest, TheHeadlessBackEndRecordsAndFailsEachRequestAtTheNextPoll) {
  HttpRequest request;
  request.url = "https://example.invalid/api/users/user.scores";
  std::vector<HttpResponse> responses;
  Http::Send(request, [&](const HttpResponse& response) { responses.push_back(response); });
  EXPECT_TRUE(responses.empty());
  EXPECT_EQ(Http::InFlight(), 1u);
  Http::Poll();
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].failure, HttpFailure::Unavailable);
  EXPECT_FALSE(responses[0].error.empty());
  auto& backend = dynamic_cast<UnavailableHttp&>(Http::Backend());
  ASSERT_EQ(backend.Requests().size(), 1u);
  EXPECT_EQ(backend.Requests()[0].url, request.url);
}

TEST_F(HttpTest, AFailureIsLoggedWithoutQueryUserInfoOrHeaderValues) {
  const std::string token = "c2VjcmV0LXRva2VuLXZhbHVlMTIzNA==";
  HttpRequest request;
  request.method = "POST";
  request.url =
      "https://player:hunter2@example.invalid:8443/api/users/user.neighbors.today"
      "?score=5&email=a%40b.c";
  request.headers = {{"Authorization", token}};
  LogCapture log;
  Http::Send(request, nullptr);
  Http::Poll();
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0].text;
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_NE(line.find("POST https://example.invalid:8443/api/users/user.neighbors.today"),
            std::string::npos)
      << line;
  for (const std::string& secret : {token, std::string("hunter2"), std::string("score=")}) {
    EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace engine
