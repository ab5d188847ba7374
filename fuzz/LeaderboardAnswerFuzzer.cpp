// Leaderboard answers through the list composition: the input is the top list's body, then, after
// a NUL byte, the neighbour list's. Every composition ends in exactly one of its two callbacks.
#include <deque>
#include <utility>

#include "engine/platform/Http.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/Provider.h"

namespace {

// Answers each request at the next poll with status 200 and the next body in line.
class AnsweringHttp : public engine::HttpBackend {
 public:
  explicit AnsweringHttp(std::deque<std::string> bodies) : _bodies(std::move(bodies)) {}
  void Send(engine::HttpRequest, engine::HttpCallback callback) override {
    _waiting.push_back(std::move(callback));
  }
  void Poll() override {
    auto ready = std::exchange(_waiting, {});
    for (auto& callback : ready) {
      engine::HttpResponse response;
      response.status = 200;
      if (!_bodies.empty()) {
        response.body = std::move(_bodies.front());
        _bodies.pop_front();
      }
      callback(response);
    }
  }
  std::size_t InFlight() const override { return _waiting.size(); }

 private:
  std::deque<std::string> _bodies;
  std::vector<engine::HttpCallback> _waiting;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool configured = [] {
    LeaderboardConfig config;
    config.apiEndpoint = "https://leaderboard.invalid/api/users/";
    config.apiAuthorization = "fuzz";
    LeaderboardConfig::Use(config);
    return true;
  }();
  const std::string input = vorn_fuzz::Text(data, size);
  const size_t split = input.find('\0');
  std::deque<std::string> bodies{input.substr(0, split)};
  if (split != std::string::npos) bodies.push_back(input.substr(split + 1));
  for (const bool today : {false, true}) {
    engine::Http::Install(std::make_unique<AnsweringHttp>(bodies));
    int completions = 0;
    auto received = [&](std::shared_ptr<Leaderboard::LeaderboardData> list) {
      ++completions;
      vorn_fuzz::Require(list && list->player, "a composed list holds the player");
    };
    auto failed = [&] { ++completions; };
    Leaderboard::Provider provider;
    // A score of 0 ranks below a full top list, so the neighbours are asked for too.
    if (today) {
      provider.GetTodayTopData("me@example.com", 0, received, failed);
    } else {
      provider.GetTopData("me@example.com", 0, received, failed);
    }
    for (int poll = 0; poll < 3; ++poll) engine::Http::Poll();
    vorn_fuzz::Require(completions == 1, "exactly one completion");
  }
  return 0;
}
