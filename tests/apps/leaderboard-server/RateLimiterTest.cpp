#include "apps/leaderboard-server/RateLimiter.h"

#include <gtest/gtest.h>

#include <string>

namespace leaderboard_server {
namespace {

using namespace std::chrono_literals;

const RateLimiter::Clock::time_point kStart{};

TEST(RateLimiterTest, AKeySpendsItsBurstThenEarnsRequestsBack) {
  RateLimiter limiter({.burst = 3, .perMinute = 6}, 100);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", kStart)) << i;
  EXPECT_FALSE(limiter.Allow("a", kStart));
  EXPECT_TRUE(limiter.Allow("b", kStart));  // keys are counted apart
  EXPECT_FALSE(limiter.Allow("a", kStart + 9s));
  EXPECT_TRUE(limiter.Allow("a", kStart + 10s));  // one request back every 10 s
  EXPECT_FALSE(limiter.Allow("a", kStart + 10s));
  // A long pause earns back the burst, not more.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", kStart + 1h)) << i;
  EXPECT_FALSE(limiter.Allow("a", kStart + 1h));
}

TEST(RateLimiterTest, AFullTableDropsRefilledKeysAndNeverGrowsPastItsSize) {
  RateLimiter limiter({.burst = 1, .perMinute = 1}, 2);
  EXPECT_TRUE(limiter.Allow("a", kStart));
  EXPECT_TRUE(limiter.Allow("b", kStart));
  // Both buckets are empty and remembered: a third key is let through untracked.
  EXPECT_TRUE(limiter.Allow("c", kStart));
  EXPECT_TRUE(limiter.Allow("c", kStart));
  EXPECT_FALSE(limiter.Allow("a", kStart));
  // Once they have refilled, the old keys make room and the new one is limited again.
  EXPECT_TRUE(limiter.Allow("c", kStart + 2min));
  EXPECT_FALSE(limiter.Allow("c", kStart + 2min));
}

TEST(RateLimiterTest, NewKeysFindTheRestedKeyOfAFullTableWhereverItIs) {
  constexpr int kKeys = 1000;
  RateLimiter limiter({.burst = 1, .perMinute = 1}, kKeys);
  EXPECT_TRUE(limiter.Allow("rested", kStart));
  const auto now = kStart + 1h;
  for (int i = 1; i < kKeys; ++i) EXPECT_TRUE(limiter.Allow("busy" + std::to_string(i), now));
  // Each new key looks at a few keys after those the last one looked at, so one of them finds
  // the only rested key and takes its place: from then on it is limited.
  bool limited = false;
  for (int attempt = 0; attempt < kKeys && !limited; ++attempt) {
    limited = !limiter.Allow("new", now);
  }
  EXPECT_TRUE(limited);
}

}  // namespace
}  // namespace leaderboard_server
