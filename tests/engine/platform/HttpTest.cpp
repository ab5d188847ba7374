#include "engine/platform/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/UnavailableHttp.h"

namespace engine {
namespace {

class HttpTest : public testing::Test {
 protected:
  void SetUp() override { Http::Reset(); }
  void TearDown() override { Http::Reset(); }
};

// A request that ends without being sent completes where answers arrive: after those of the same
// poll, and one queued by a completion at the poll after.
TEST_F(HttpTest, ACompletionQueuedForTheNextPollRunsThereAfterTheAnswersAndOnlyOnce) {
  std::vector<std::string> order;
  Http::Send(HttpRequest{}, [&](const HttpResponse&) { order.push_back("answer"); });
  Http::CompleteAtNextPoll([&] {
    order.push_back("queued");
    Http::CompleteAtNextPoll([&] { order.push_back("queued by it"); });
  });
  EXPECT_TRUE(order.empty());
  Http::Poll();
  EXPECT_EQ(order, (std::vector<std::string>{"answer", "queued"}));
  Http::Poll();
  Http::Poll();
  EXPECT_EQ(order, (std::vector<std::string>{"answer", "queued", "queued by it"}));
  Http::CompleteAtNextPoll([&] { order.push_back("dropped"); });
  Http::Reset();
  Http::Poll();
  EXPECT_EQ(order.size(), 3u) << "a reset drops what was queued";
}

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

// Answers each request after a number of polls; never when that number is negative.
class SlowHttp : public HttpBackend {
 public:
  explicit SlowHttp(int pollsToAnswer) : _pollsToAnswer(pollsToAnswer) {}
  void Send(HttpRequest, HttpCallback callback) override { _waiting.push_back(std::move(callback)); }
  void Poll() override {
    if (_pollsToAnswer < 0 || ++_polls < _pollsToAnswer) return;
    HttpResponse response;
    response.status = 200;
    for (HttpCallback& callback : std::exchange(_waiting, {})) callback(response);
  }
  std::size_t InFlight() const override { return _waiting.size(); }

 private:
  int _pollsToAnswer;
  int _polls = 0;
  std::vector<HttpCallback> _waiting;
};

// Records whether an answer had come when the quit step ran.
struct QuitWitness : Component {
  const bool* answered = nullptr;
  bool* answeredAtQuit = nullptr;
  void OnApplicationQuit() override { *answeredAtQuit = *answered; }
};

// A quitting application first gives answers on their way a short grace, so that what they
// settle is saved by the quit step; one that does not come in time is left, and the log says so.
TEST_F(HttpTest, TheQuitStepWaitsBrieflyForAnswersOnTheirWay) {
  for (const int pollsToAnswer : {3, -1}) {
    Http::Install(std::make_unique<SlowHttp>(pollsToAnswer));
    Application app;
    app.SetHttpGraceAtQuit(std::chrono::milliseconds(100));
    bool answered = false;
    bool answeredAtQuit = false;
    auto& witness = CreateObject("witness").AddComponent<QuitWitness>();
    witness.answered = &answered;
    witness.answeredAtQuit = &answeredAtQuit;
    Http::Send(HttpRequest{}, [&](const HttpResponse&) { answered = true; });
    LogCapture log;
    app.Shutdown();
    EXPECT_EQ(answeredAtQuit, pollsToAnswer > 0);
    EXPECT_TRUE(log.Contains("Waiting up to 0.1 s for 1 HTTP requests in flight"));
    EXPECT_EQ(log.Contains("1 HTTP requests unfinished after the wait"), pollsToAnswer < 0);
  }
}

}  // namespace
}  // namespace engine
